#pragma once

namespace velmora {

/// Keys of the preference store. A prefix is followed at once by its number.
namespace KeyPref {
inline constexpr int MAX_LEVEL = 76;
inline constexpr char SERVER_INDEX[] = "SERVER_INDEX";
/// The prefix of a level's completion flag.
inline constexpr char LEVEL_[] = "Level_";
} // namespace KeyPref

namespace LevelGameData {
/// The prefix of a picture level's progress string.
inline constexpr char LEVEL_SAVE[] = "Datas/DataLevelSave";
} // namespace LevelGameData

namespace ChapterGameData {
/// The prefix of a chapter's progress string.
inline constexpr char CHAPTER_SAVE[] = "Datas/ChapterDataSave";
} // namespace ChapterGameData

} // namespace velmora
