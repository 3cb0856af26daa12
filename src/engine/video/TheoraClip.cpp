/*
 * Decodes a Theora video stream from an Ogg file in memory into RGBA bitmaps. Start feeds all the
 * bytes to libogg, finds the Theora stream among those in the file, reads its three headers and
 * creates the decoder. NextFrame then pulls packets until one yields a picture, and ToBitmap
 * converts it. Release undoes whatever Start got done, and serves the destructor, Rewind and a
 * failed constructor alike.
 */
#include "engine/video/TheoraClip.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

std::uint8_t Clamp(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

class Clip final : public TheoraClip {
public:
    explicit Clip(std::string data) : bytes(std::move(data))
    {
        // A constructor that throws gets no destructor call, so what Start had already allocated
        // must be released here.
        try {
            Start();
        } catch (...) {
            Release();
            throw;
        }
    }

    // The libogg and libtheora states own raw memory, which a copy would free a second time.
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    ~Clip() override { Release(); }

    // The visible picture, which may be smaller than the coded frame around it.
    Vec2i Size() const override { return {int(info.pic_width), int(info.pic_height)}; }
    double FramesPerSecond() const override
    {
        return info.fps_denominator == 0 ? 0 : double(info.fps_numerator) / info.fps_denominator;
    }

    std::optional<Bitmap> NextFrame() override
    {
        ogg_packet packet;
        while (NextPacket(packet)) {
            ogg_int64_t granule = 0;
            const int result = th_decode_packetin(decoder, &packet, &granule);
            // A duplicate frame repeats the last picture and still takes up its time, so it is
            // returned like a new one. Packets that fail to decode are passed over.
            if (result == 0 || result == TH_DUPFRAME) {
                th_ycbcr_buffer planes;
                if (th_decode_ycbcr_out(decoder, planes) == 0) {
                    return ToBitmap(planes);
                }
            }
        }
        return std::nullopt;
    }

    void Rewind() override
    {
        // Parses the clip again from `bytes`, headers included, as the sync state has used up its
        // own copy.
        Release();
        Start();
    }

private:
    void Start()
    {
        ogg_sync_init(&sync);
        // The whole clip goes in at once, so a later lack of pages means the end of the data and
        // not a wait for more.
        char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, long(bytes.size()));
        th_info_init(&info);
        th_comment_init(&comment);
        synced = true;

        int headers = 0;
        ogg_page page;
        while (headers < 3 && ogg_sync_pageout(&sync, &page) == 1) {
            // Each stream in the file opens with its own first page. Its packet is tried as a
            // Theora header, which passes over other streams, such as sound.
            if (ogg_page_bos(&page) && !streamFound) {
                ogg_stream_state candidate;
                ogg_stream_init(&candidate, ogg_page_serialno(&page));
                ogg_stream_pagein(&candidate, &page);
                ogg_packet packet;
                if (ogg_stream_packetout(&candidate, &packet) == 1 &&
                    th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
                    // The plain copy hands the candidate's buffers to `stream`, so the candidate
                    // must not be cleared on this path.
                    stream = candidate;
                    streamFound = true;
                    headers = 1;
                    ReadHeaders(headers);
                } else {
                    ogg_stream_clear(&candidate);
                }
            } else if (streamFound && ogg_page_serialno(&page) == stream.serialno) {
                ogg_stream_pagein(&stream, &page);
                ReadHeaders(headers);
            }
        }
        if (headers < 3) {
            throw VideoError("not a Theora clip");
        }
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > 4096 || info.pic_height > 4096 ||
            info.pixel_fmt == TH_PF_RSVD) {
            throw VideoError("a Theora clip of a size or kind that cannot be shown");
        }
        decoder = th_decode_alloc(&info, setup);
        if (!decoder) {
            throw VideoError("a damaged Theora clip");
        }
    }

    void ReadHeaders(int& headers)
    {
        ogg_packet packet;
        // A packet is peeked at and taken only once it has proved to be a header. Stopping at
        // three leaves the first picture's packet in the stream for NextPacket.
        while (headers < 3 && ogg_stream_packetpeek(&stream, &packet) == 1) {
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) {
                return;
            }
            ogg_stream_packetout(&stream, &packet);
            ++headers;
        }
    }

    bool NextPacket(ogg_packet& packet)
    {
        // A packet may span several pages, so pages are added until one is complete. Its data
        // belongs to the stream and holds only until the next call on it.
        while (ogg_stream_packetout(&stream, &packet) != 1) {
            ogg_page page;
            if (ogg_sync_pageout(&sync, &page) != 1) {
                return false;
            }
            if (ogg_page_serialno(&page) == stream.serialno) {
                ogg_stream_pagein(&stream, &page);
            }
        }
        return true;
    }

    Bitmap ToBitmap(const th_ycbcr_buffer& planes) const
    {
        const int width = int(info.pic_width);
        const int height = int(info.pic_height);
        // Colour planes are halved in width for 4:2:2, and in height as well for 4:2:0. In 4:2:0,
        // luma row 13 reads colour row 6.
        const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
        Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
        for (int y = 0; y < height; ++y) {
            const int row = y + int(info.pic_y);
            const std::uint8_t* luma = planes[0].data + row * planes[0].stride + info.pic_x;
            const std::uint8_t* blue = planes[1].data + (row >> yShift) * planes[1].stride;
            const std::uint8_t* red = planes[2].data + (row >> yShift) * planes[2].stride;
            std::uint8_t* out = bitmap.pixels.data() + std::size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                const int column = (x + int(info.pic_x)) >> xShift;
                // Fixed point in 256ths: adding 128 rounds and the shift by 8 divides. With
                // neutral colour, a luma of 16 gives 0 and 235 gives 255, while 255 would give
                // 278, hence the clamp.
                const int c = 298 * (luma[x] - 16);
                const int d = blue[column] - 128;
                const int e = red[column] - 128;
                out[x * 4 + 0] = Clamp((c + 409 * e + 128) >> 8);
                out[x * 4 + 1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
                out[x * 4 + 2] = Clamp((c + 516 * d + 128) >> 8);
                out[x * 4 + 3] = 255;
            }
        }
        return bitmap;
    }

    // Each part is freed only if it exists and is then marked as gone, so this works after a
    // partial Start and when called twice.
    void Release()
    {
        if (decoder) {
            th_decode_free(decoder);
            decoder = nullptr;
        }
        if (setup) {
            th_setup_free(setup);
            setup = nullptr;
        }
        if (streamFound) {
            ogg_stream_clear(&stream);
            streamFound = false;
        }
        if (synced) {
            th_comment_clear(&comment);
            th_info_clear(&info);
            ogg_sync_clear(&sync);
            synced = false;
        }
    }

    std::string bytes;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool streamFound = false;
    bool synced = false;
};

} // namespace

std::unique_ptr<TheoraClip> TheoraClip::Open(std::string bytes)
{
    return std::make_unique<Clip>(std::move(bytes));
}

} // namespace velmora
