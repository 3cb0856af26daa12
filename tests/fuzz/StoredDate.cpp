/*
 * Aborts if a date read from arbitrary text loses its kind when written and reread, or formats as
 * nothing a day later.
 */
#include "platform/DateTime.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using velmora::DateTime;
    if (const auto date = DateTime::FromStoredText({bytes, size})) {
        const auto again = DateTime::FromStoredText(date->ToStoredText());
        if (!again || again->Kind() != date->Kind() || date->AddDays(1).Format().empty()) {
            std::abort();
        }
    }
    return 0;
}
