#pragma once

/// The names that the scenes are registered under.
namespace velmora::SceneName {

inline constexpr char LOADING_SCENE[] = "LoadingScene";
inline constexpr char HOME_SCENE[] = "HomeScene";
inline constexpr char GAME_PLAY[] = "GamePlay";
inline constexpr char NEW_GAMEPLAY[] = "StoryGamePlay";
inline constexpr char JIGSAW_GAMEPLAY[] = "JigsawGamePlay";
inline constexpr char MINI_STORY_GAMEPLAY[] = "MiniStoryGamePlay";

} // namespace velmora::SceneName
