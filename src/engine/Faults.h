#pragma once

#include <utility>

/// A fault is an exception that left a hook, a routine or a callback. It is logged and counted, and the frame goes on.
namespace velmora::Faults {

int Count();
/// Logs and counts the exception that is being handled.
void ReportCurrent(const char* where);

template <class Function>
void Guard(const char* where, Function&& function)
{
    try {
        std::forward<Function>(function)();
    } catch (...) {
        ReportCurrent(where);
    }
}

} // namespace velmora::Faults
