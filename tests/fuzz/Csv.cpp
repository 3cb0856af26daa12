#include "foundations/csv/CSVOnlineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    const std::string_view text(bytes, size);
    velmora::CSVOnlineReader::Read(text);
    try {
        velmora::CSVOnlineReader::ReadNew(text);
    } catch (const std::out_of_range&) {
        return 0; // A line wider than the header is refused.
    }
    return 0;
}
