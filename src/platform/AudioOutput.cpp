/*
 * Works out a sound's length from two short reads: the sample rate from the file's head, and the
 * total sample count from its last page.
 */
#include "platform/AudioOutput.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace velmora {
namespace {

using namespace std::string_view_literals;

/// An Ogg page is at most this long, so the last one starts within it.
constexpr std::streamoff LongestPage = 65'307;
constexpr std::size_t PageSamplesOffset = 6;
constexpr std::size_t VorbisHeaderOffset = 28;
// Seven bytes of packet type and name, four of version and one of channel count come before the
// rate.
constexpr std::size_t SampleRateOffset = VorbisHeaderOffset + 12;

std::string ReadAt(std::ifstream& file, std::streamoff start, std::streamoff count)
{
    std::string bytes(count, '\0');
    file.seekg(start).read(bytes.data(), count);
    return bytes;
}

// The last byte is the highest, so the bytes 44 AC 00 00 in hex give 44,100.
std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

} // namespace

std::optional<double> SoundLength(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    const auto head = ReadAt(stream, 0, SampleRateOffset + 4);
    // A file too short for the head fails the read and ends here as well.
    if (!stream || !head.starts_with("OggS") || !head.substr(VorbisHeaderOffset).starts_with("\1vorbis")) {
        return std::nullopt;
    }
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    const auto tail = ReadAt(stream, std::max<std::streamoff>(0, size - LongestPage), std::min(size, LongestPage));
    // The `sv` suffix keeps the zero byte in the pattern.
    const auto lastPage = tail.rfind("OggS\0"sv);
    const auto rate = LittleEndian(head.substr(SampleRateOffset));
    if (lastPage == std::string::npos || lastPage + PageSamplesOffset + 8 > tail.size() || rate == 0) {
        return std::nullopt;
    }
    // 441,000 samples at 44,100 a second give 10 seconds.
    return static_cast<double>(LittleEndian(tail.substr(lastPage + PageSamplesOffset, 8))) / static_cast<double>(rate);
}

} // namespace velmora
