#include "story/DataStoryUI.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/ui/Button.h"
#include "foundations/constants/SceneName.h"
#include "story/DataChapterSave.h"
#include "story/StoryElement.h"

namespace velmora {

void DataStoryUI::Build(const std::vector<StoryChapter>& chapters)
{
    for (const auto& chapter : chapters) {
        const auto element = elementTemplate(*content, chapter);
        element->playBtn->onClick.Add(element, [element] { element->OnClickSelectLevel(); });
        storyElements.push_back(element);
    }
    Refresh();
}

void DataStoryUI::Refresh()
{
    constexpr int ChapterBase = 5000;
    const int unlocked = UseProfile::LevelUnlockStory() % ChapterBase;
    for (const auto& element : storyElements) {
        const int number = element->chapter.realID % ChapterBase;
        if (DataChapterSave::IsLevelStoryComplete(number)) {
            element->Show(StoryElement::State::Done);
        } else if (unlocked == number) {
            element->Show(StoryElement::State::Current);
            element->ShowProgress(DataChapterSave::TotalPicesDone(element->showID));
        } else {
            element->Show(StoryElement::State::Locked);
        }
    }
}

float DataStoryUI::ListOffset(int levelUnlockStory, float cellHeight)
{
    // 5001, not 5000: the stored default of 5001 stands for the first chapter and puts the list a cell above it.
    constexpr int Modulus = 5001;
    constexpr float Margin = 10;
    return cellHeight * static_cast<float>(levelUnlockStory % Modulus - 1) + Margin;
}

void DataStoryUI::OpenCurrentChapter()
{
    if (GameController::Instance) {
        GameController::Instance->isNoelStory = false;
        const auto& order = GameController::Instance->storyIndex;
        const int at = UseProfile::CurrentChapter();
        if (at >= 0 && at < static_cast<int>(order.size())) {
            UseProfile::SetCurrentNewGamePlayLevel(order[at]);
        }
    }
    GameController::LoadScene(SceneName::NEW_GAMEPLAY);
}

} // namespace velmora
