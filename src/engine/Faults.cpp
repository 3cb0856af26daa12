/*
 * Counts and logs the exception being handled, for `Guard` and other handlers.
 */
#include "engine/Faults.h"

#include "platform/Log.h"

#include <atomic>
#include <exception>

namespace velmora::Faults {
namespace {

std::atomic<int> count = 0;

} // namespace

int Count()
{
    return count;
}

void ReportCurrent(const char* where)
{
    ++count;
    try {
        // Rethrown only to learn its type; with no exception being handled, this would terminate
        // the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Fault in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("Fault in {}", where);
    }
}

} // namespace velmora::Faults
