/*
 * Converts pictures between file bytes and RGBA pixels whose colours are premultiplied by alpha.
 * ReadHeader finds the size and the matching loader in the file's header, and IsDecodable checks
 * them before DecodeImage lets the library unpack anything. EncodePng goes the other way and
 * undoes the premultiplication on a copy. The functions share no state but the one-time setup of
 * the codecs.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = 4;

struct ImageHeader {
    // 64 bits wide, so that a four-byte PNG size cannot turn negative; 0 marks a picture that was
    // not recognised.
    std::int64_t width = 0;
    std::int64_t height = 0;
    SDL_Surface* (*load)(SDL_RWops*) = nullptr;
};

/// 0 beyond the end.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::int64_t value = 0;
    if (at + count <= bytes.size()) {
        for (const char byte : bytes.substr(at, count)) {
            // Without the cast, a byte from 0x80 up could extend its sign over the earlier ones.
            value = value << 8 | static_cast<unsigned char>(byte);
        }
    }
    return value;
}

ImageHeader ReadJpegHeader(std::string_view bytes)
{
    // A segment's length counts its own two bytes but not the marker: a marker at 2 with length 16
    // puts the next at 20. Past the end BigEndian gives 0, which is no marker, so cut-off data
    // ends the loop.
    for (std::size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
        while (BigEndian(bytes, at, 2) == 0xffff) {
            ++at;
        }
        const auto marker = BigEndian(bytes, at, 2);
        // From 0xffd0 to 0xffda come markers without a length and the start of the scan data,
        // where the search gives up.
        const bool hasLength = marker >= 0xffc0 && (marker < 0xffd0 || marker > 0xffda);
        // 0xffc4 and 0xffcc lie among the frame markers but hold tables for the decoder.
        const bool startsFrame = marker <= 0xffcf && marker != 0xffc4 && marker != 0xffcc;
        if (!hasLength) {
            return {};
        }
        if (startsFrame) {
            // Marker, length and one byte of sample precision come first, then the height before
            // the width.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), IMG_LoadJPG_RW};
        }
    }
}

ImageHeader ReadHeader(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), IMG_LoadPNG_RW};
    }
    if (bytes.starts_with("\xff\xd8")) {
        return ReadJpegHeader(bytes);
    }
    int width = 0;
    int height = 0;
    if (bytes.starts_with("RIFF") &&
        WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height)) {
        return {width, height, IMG_LoadWEBP_RW};
    }
    return {};
}

/// Left to itself the library sets each codec up at its first use, which is not safe from several threads.
void PrepareCodecs()
{
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

Bitmap Premultiplied(const SDL_Surface& surface)
{
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * BytesPerPixel;
    Bitmap bitmap{surface.w, surface.h, std::vector<std::uint8_t>(rowBytes * surface.h)};
    for (std::size_t row = 0; row < static_cast<std::size_t>(surface.h); ++row) {
        // Rows are copied one by one, as the surface's pitch may be wider than its pixels.
        std::memcpy(&bitmap.pixels[row * rowBytes], static_cast<char*>(surface.pixels) + row * surface.pitch, rowBytes);
    }
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += BytesPerPixel) {
        const int alpha = pixel[3];
        for (int channel = 0; alpha != 255 && channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 200 becomes 40127 / 255 = 157.
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }
    return bitmap;
}

std::vector<std::uint8_t> Straightened(std::vector<std::uint8_t> pixels)
{
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += BytesPerPixel) {
        const int alpha = pixel[3];
        for (int channel = 0; alpha != 255 && alpha != 0 && channel < 3; ++channel) {
            // 157 at alpha 200 comes back as 40135 / 200 = 200. The limit catches a colour above
            // its alpha, and alpha 0 is skipped as nothing can be divided by it.
            pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
        }
    }
    return pixels;
}

bool IsDecodable(const ImageHeader& header, std::string_view bytes, int maxSide)
{
    // An unrecognised header has size 0 and fails here, so `load` is not null past this check. SDL
    // takes the byte count as an int.
    return std::min(header.width, header.height) >= 1 && std::max(header.width, header.height) <= maxSide &&
           bytes.size() <= INT_MAX;
}

} // namespace

std::optional<PixelSize> ReadImageSize(std::string_view bytes, int maxSide)
{
    const auto header = ReadHeader(bytes);
    if (!IsDecodable(header, bytes, maxSide)) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide)
{
    const auto header = ReadHeader(bytes);
    if (!IsDecodable(header, bytes, maxSide)) {
        return std::nullopt;
    }
    PrepareCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(header.load(source.get()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface ? std::optional(Premultiplied(*surface)) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap)
{
    if (std::ssize(bitmap.pixels) != std::int64_t{bitmap.width} * bitmap.height * BytesPerPixel) {
        throw std::invalid_argument("The bitmap's pixels do not match its size");
    }
    PrepareCodecs();
    // The surface borrows these pixels without copying them, so they must outlive it.
    auto pixels = Straightened(bitmap.pixels);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // The 0 keeps the library from closing the sink, which lives on the stack.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    }
    return png;
}

} // namespace velmora
