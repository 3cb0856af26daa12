#pragma once

#include <string>

namespace velmora {

/// Adds a row to the table that bench/run prints. The target is an upper limit. A benchmark may be run several times,
/// and its last report under a name counts.
void ReportFigure(const std::string& name, double measured, double target, const std::string& unit);

} // namespace velmora
