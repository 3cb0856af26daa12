#pragma once

namespace velmora {

/// Registers "HomeScene" and the story tab's page. A tab whose page is not registered says so; the leaderboard's
/// says that it is still to come.
void RegisterHomeScene();

} // namespace velmora
