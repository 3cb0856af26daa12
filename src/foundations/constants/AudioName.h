/*
 * Gives a clip one spelling, so that code naming a sound shares a constant instead of repeating a
 * string that the compiler cannot check. As `inline constexpr` arrays they are one object each,
 * however many sources include them, and are usable at compile time.
 */
#pragma once

/// Clip names for an audio table.
namespace velmora::AudioName {

inline constexpr char bgMainHome[] = "Music_BG_MainHome";
inline constexpr char collectKeyMusic[] = "collectKey";
inline constexpr char bgGamePlay[] = "Music_BG_GamePlay";
inline constexpr char collectItemSound[] = "collectItem";
inline constexpr char winMusic[] = "winMusic";
inline constexpr char jumpOnWaterMusic[] = "jumpOnWater";
inline constexpr char spawnerPlayerMusic[] = "spawnerPlayer";
inline constexpr char collisionDoorMusic[] = "collisionDoor";
inline constexpr char jumpMusic[] = "jump";
inline constexpr char doorOpenMusic[] = "doorOpen";
inline constexpr char jumpEndMusic[] = "jumpEnd";
inline constexpr char doorCloseMusic[] = "doorClose";
inline constexpr char swapMusic[] = "swap";
inline constexpr char springMusic[] = "spring";
inline constexpr char pushRockMusic[] = "pushRock";
inline constexpr char touchSwitchMusic[] = "touchSwitch";
inline constexpr char dieMusic[] = "die";
inline constexpr char bridgeMoveMusic[] = "bridgeMove";
inline constexpr char reviveMusic[] = "revive";
inline constexpr char bridgeMoveEndMusic[] = "bridgeMoveEnd";
inline constexpr char flyMusic[] = "fly";
// Constant and text differ here: the clip is `rock1`, and `iceDropExplosion` below stands for
// `bigrock`. Search for a clip by its text, not by the constant's name.
inline constexpr char iceDropFall[] = "rock1";
inline constexpr char collectCoinMusic[] = "collectCoin";
inline constexpr char iceDropExplosion[] = "bigrock";
inline constexpr char activeDiamond[] = "crystalactive";
inline constexpr char releaseDiamond[] = "crystalrelease";
inline constexpr char buttonClick[] = "buttonClick";

} // namespace velmora::AudioName
