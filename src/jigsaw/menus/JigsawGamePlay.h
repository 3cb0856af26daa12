#pragma once

namespace velmora {

inline constexpr const char* JigsawGamePlayScene = "JigsawGamePlay";

/// The jigsaw play screen, and the home screen's jigsaw tab. Opened directly, the screen plays the puzzle whose number
/// was last started.
void RegisterJigsawGamePlay();

} // namespace velmora
