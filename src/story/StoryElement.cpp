/*
 * Dresses a chapter's card for the locked, current or done state and answers its press. Show picks
 * the look, and ShowProgress fills in the bar that Show reveals for the current chapter. A press
 * clears the save of a finished chapter, then leads to the intro or to the current chapter.
 */
#include "story/StoryElement.h"

#include "core/profile/UseProfile.h"
#include "core/sound/MusicManager.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/localisation/Localization.h"
#include "platform/Device.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/IntroController.h"
#include "story/StoryLevel.h"

#include <algorithm>

namespace velmora {

void StoryElement::Show(State state)
{
    // Shown() reports this value. The card is switched from it alone, so Show can be called again
    // with another state.
    shown = state;
    const bool done = state == State::Done;
    picture->SetSprite(Sprites::Get(done ? chapter.demoDone : chapter.demo));
    picture->SetMaterial(state == State::Locked ? Material::Grey() : nullptr);
    playBtn->Object().SetActive(state == State::Current);
    lockedMark->SetActive(state == State::Locked);
    doneMark->SetActive(done);
    const char* key = done ? "lb_chapter_done" : state == State::Current ? "lb_chapter_current" : "lb_chapter_locked";
    statusText->SetText(Localization::Get(key));
    // The current chapter tells its progress in place of its state.
    if (process) {
        process->SetActive(state == State::Current);
        statusText->Object().SetActive(state != State::Current);
    }
}

void StoryElement::ShowProgress(int done)
{
    // Keeps the division below away from zero when a chapter has no pieces, while the text still
    // gives the true count. With 3 of 12 done the bar stands at 0.25, and the clamp holds it at 1
    // if done runs past the count.
    const int steps = std::max(1, chapter.pieceCount);
    processText->SetText(std::to_string(done) + "/" + std::to_string(chapter.pieceCount));
    processBar->SetFillAmount(std::clamp(static_cast<float>(done) / static_cast<float>(steps), 0.0f, 1.0f));
}

void StoryElement::OnClickSelectLevel()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    const int number = showID % ChapterDocument::ChapterBase;
    // A save is dropped only when its chapter is complete, so a half-played chapter goes on from
    // where it was.
    if (DataChapterSave::HasSaveChapter(number) && DataChapterSave::IsLevelStoryComplete(number)) {
        DataChapterSave::DeleteSaveChapter(number);
    }
    if (DataChapterSave::IsFirstStory()) {
        // Cleared before the template is looked up, so a missing intro falls through to the
        // chapter and is not tried again on the next press.
        DataChapterSave::SetIsFirstStory(false);
        if (Templates::Exists(IntroController::TemplateName)) {
            Templates::InstantiateObject(IntroController::TemplateName);
            return;
        }
    }
    DataStoryUI::OpenCurrentChapter();
}

std::string StoryElement::ChapterCaption() const
{
    auto text = Localization::Get("lb_chapter");
    // A translation without the placeholder is returned as it is. The 3 below is the length of
    // "{0}", and only its first occurrence is replaced.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(showID));
    }
    return text;
}

} // namespace velmora
