#pragma once

namespace velmora {

inline constexpr const char* JigsawGamePlayScene = "JigsawGamePlay";

/// The jigsaw play screen. Opened directly, it plays the puzzle whose number was last started.
void RegisterJigsawGamePlay();

} // namespace velmora
