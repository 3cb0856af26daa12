#pragma once

#include <string>

namespace velmora {

/// The part of the game that a figure belongs to, in the order that the table shows them.
enum class Area { Engine, StartUp, Pictures, Jigsaw, Story, Leaderboard, WholeGame };

/// Adds a row to the table that bench/run prints. The target is an upper limit. A benchmark may be run several times,
/// and its last report under a name counts.
void ReportFigure(Area area, const std::string& name, double measured, double target, const std::string& unit);

} // namespace velmora
