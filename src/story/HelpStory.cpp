/*
 * Keeps the home screen's piece counter and its bar in step with the saved piece total. InitHelp
 * sets the chapter's need, against which the later calls measure: ShowCount sets an exact state,
 * while UpdateFillProgress animates a gain. A press leads to the current chapter or, past the last
 * one, to the story tab.
 */
#include "story/HelpStory.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/StoryControllerUI.h"
#include "story/StoryElementUI.h"

#include <algorithm>

namespace velmora {

void HelpStory::OnCreate()
{
    btn->onClick.Add(this, &HelpStory::OpenStory);
}

void HelpStory::InitHelp(const StoryElement& element)
{
    if (anim) {
        anim->SetEnabled(true);
        anim->Rebind();
        if (!anim->Object().Children().empty()) {
            anim->Object().Children().front()->SetActive(true);
        }
    }
    levelId = element.showID;
    icon->SetSprite(Sprites::Get(element.icon));
    if (chapterText) {
        chapterText->SetText(ChapterCaption(element.showID));
    }
    // With 12 pieces in total and 5 still on their way, 7 are shown. The floor keeps the count
    // from going negative.
    const int count = std::max(0, DataChapterSave::TotalJigsaw() - DataChapterSave::CurrentJigsaw);
    txtJigsaw->SetText(std::to_string(count));
    // The need must be set before FillFor, which divides by it.
    totaljig = element.jigsawNeed;
    fillProgress->SetFillAmount(FillFor(count));
}

void HelpStory::ShowCount(int count)
{
    txtJigsaw->SetText(std::to_string(count));
    fillProgress->SetFillAmount(FillFor(count));
}

// With a need of 8, 3 pieces give 0.375, and 8 or more give a full bar.
float HelpStory::FillFor(int count) const
{
    // A chapter that asks for nothing has its bar full.
    return totaljig <= 0 ? 1.0f : std::clamp(static_cast<float>(count) / static_cast<float>(totaljig), 0.0f, 1.0f);
}

void HelpStory::UpdateFillProgress(int number)
{
    const float step = totaljig <= 0 ? 1.0f : static_cast<float>(number) / static_cast<float>(totaljig);
    KillTweens(*fillProgress);
    // The target builds on the fill drawn at this moment, not on the saved total.
    TweenFill(*fillProgress, std::min(1.0f, fillProgress->FillAmount() + step), FillTime);
    // This looks at the saved total, so it can be true before the bar has visibly filled.
    finish = DataChapterSave::TotalJigsaw() >= totaljig;
}

void HelpStory::CloseAnim()
{
    if (anim) {
        anim->SetBool(CloseFlag, true);
    }
}

void HelpStory::OpenAnim()
{
    if (anim) {
        anim->SetBool(CloseFlag, false);
    }
}

bool HelpStory::IsFolded() const
{
    return anim && anim->GetBool(CloseFlag);
}

void HelpStory::OpenStory()
{
    const auto home = HomeController::Instance ? HomeController::Instance->homeScene : nullptr;
    // Chapters count from 0 here: with 10 elements, chapter 10 is already past the end.
    if (home && home->dataStory &&
        UseProfile::CurrentChapter() >= static_cast<int>(home->dataStory->storyElements.size())) {
        home->SelectTable(HomeScene::StoryTab);
        return;
    }
    StoryControllerUI::OpenCurrentChapter();
}

} // namespace velmora
