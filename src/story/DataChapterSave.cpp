#include "story/DataChapterSave.h"

#include "platform/Preferences.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr char FirstStoryKey[] = "First_story";
constexpr char TotalJigsawKey[] = "Total_jigsaw";
constexpr int StartingPieces = 3;

} // namespace

bool DataChapterSave::IsFirstStory()
{
    return Prefs().GetInt(FirstStoryKey, 0) == 0;
}

void DataChapterSave::SetIsFirstStory(bool value)
{
    Prefs().SetInt(FirstStoryKey, value ? 0 : 1);
}

int DataChapterSave::TotalJigsaw()
{
    return Prefs().GetInt(TotalJigsawKey, StartingPieces);
}

void DataChapterSave::SetTotalJigsaw(int value)
{
    Prefs().SetInt(TotalJigsawKey, value);
}

bool DataChapterSave::IsLevelStoryComplete(int level)
{
    return Prefs().GetInt(fmt::format("complete_story_{}", level), 0) == 1;
}

} // namespace velmora
