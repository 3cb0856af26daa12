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
        element->playBtn->onClick.Add(element, [] { OpenCurrentChapter(); });
        storyElements.push_back(element);
    }
    Refresh();
}

void DataStoryUI::Refresh()
{
    const int current = UseProfile::CurrentChapter();
    for (int index = 0; index < static_cast<int>(storyElements.size()); ++index) {
        const auto& element = storyElements[index];
        const bool done = index < current || DataChapterSave::IsLevelStoryComplete(element->showID);
        if (index == current) {
            element->jigsawNeed = UseProfile::MinJigsawHelpNeed();
        }
        element->Show(done               ? StoryElement::State::Done
                      : index == current ? StoryElement::State::Current
                                         : StoryElement::State::Locked);
    }
}

void DataStoryUI::OpenCurrentChapter()
{
    if (GameController::Instance) {
        GameController::Instance->isNoelStory = false;
    }
    GameController::LoadScene(SceneName::NEW_GAMEPLAY);
}

} // namespace velmora
