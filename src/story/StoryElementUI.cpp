/*
 * Fills a chapter's cell in the story list and keeps its progress up to date. InitStory copies the
 * chapter's data, picks one of three looks from the saved completion and the unlocked chapter, and
 * wires the button for the current chapter alone. ChangeUIProcess later refreshes the count and
 * bar from that copy, so InitStory has to come first. AnimUnlockNewChapter plays the done badge
 * and then records that it was shown.
 */
#include "story/StoryElementUI.h"

#include "core/profile/UseProfile.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/localisation/Localization.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "story/DataChapterSave.h"
#include "story/IntroController.h"
#include "story/StoryControllerUI.h"
#include "story/StoryLevel.h"

#include <algorithm>

namespace velmora {

void StoryElementUI::InitStory(const StoryElement& element)
{
    // The copy is taken before anything else because SizeBar, called further down, reads the step
    // count from it and not from the argument.
    storyElement = element;
    chapterImage->SetSprite(Sprites::Get(element.demo));
    depObj->SetText(DefaultDep);
    idStory = element.showID;
    if (captionText) {
        captionText->SetText(ChapterCaption(idStory));
    }
    if (titleText) {
        titleText->SetText(element.title);
    }
    const int number = element.realID % ChapterDocument::ChapterBase;
    // Drops the listeners of an earlier call, so filling the same cell again does not make one
    // press act twice. Done and locked cells are left with none.
    btnSelectStoryLevel->onClick.Clear();
    // Completion is tested before the unlocked chapter, so a chapter that is both, as the last one
    // can be, shows as done.
    if (DataChapterSave::IsLevelStoryComplete(number)) {
        shown = State::Done;
        chapterImage->SetMaterial(nullptr);
        help->SetActive(false);
        depObj->SetText(element.content);
        isLock->SetActive(false);
        bgBannerImage->SetSprite(openBanner);
        process->SetActive(false);
        passImage->SetActive(true);
    } else if (UseProfile::LevelUnlockStory() % ChapterDocument::ChapterBase == number) {
        shown = State::Current;
        btnSelectStoryLevel->onClick.Add(this, &StoryElementUI::OnClickSelectLevel);
        chapterImage->SetMaterial(nullptr);
        isLock->SetActive(false);
        bgBannerImage->SetSprite(openBanner);
        const int done = DataChapterSave::TotalPicesDone(idStory);
        processText->SetText(std::to_string(done) + "/" + std::to_string(element.pieceCount));
        SizeBar(done);
        process->SetActive(true);
        help->SetActive(true);
        depObj->SetText(element.content);
        passImage->SetActive(false);
    } else {
        shown = State::Locked;
        chapterImage->SetMaterial(Material::Grey());
        help->SetActive(false);
        depObj->SetText(DefaultDep);
        isLock->SetActive(true);
        bgBannerImage->SetSprite(closeBanner);
        process->SetActive(false);
        passImage->SetActive(false);
    }
    // Only the chapter being played can be pressed, so only it shows its button.
    btnSelectStoryLevel->Object().SetActive(shown == State::Current);
}

void StoryElementUI::SizeBar(int done)
{
    // A chapter without steps has nothing to fill.
    const float width = storyElement.pieceCount > 0
                            ? static_cast<float>(done) * ProcessWidth / static_cast<float>(storyElement.pieceCount)
                            : 0;
    // With 3 of 12 steps done the width is 3 * 445 / 12, or 111.25. The clamp holds the bar at 445
    // when more steps are saved than the chapter counts.
    processBar->SetSizeDelta({std::clamp(width, 0.0f, ProcessWidth), ProcessHeight});
}

void StoryElementUI::ChangeUIProcess()
{
    const bool complete = DataChapterSave::IsLevelStoryComplete(idStory);
    Log::Info("IsLevelStoryComplete = {}    {}", idStory, complete);
    // A chapter already marked complete just loses its bar; its badge and picture stay as they
    // were last set.
    if (complete) {
        process->SetActive(false);
        return;
    }
    const int done = DataChapterSave::TotalPicesDone(idStory);
    const auto progress = std::to_string(done) + "/" + std::to_string(storyElement.pieceCount);
    processText->SetText(progress);
    passImage->SetActive(false);
    // With no step done the bar keeps the width it already has, and only the text changes.
    if (done != 0) {
        SizeBar(done);
        Log::Error("{}", progress);
    }
    // Compares the steps themselves, so the finished look can appear before the chapter is marked
    // complete. The full width is set outright below, since SizeBar gives 0 for a chapter without
    // steps.
    if (done == storyElement.pieceCount) {
        passImage->SetActive(true);
        chapterImage->SetSprite(Sprites::Get(storyElement.demoDone));
        processBar->SetSizeDelta({ProcessWidth, ProcessHeight});
        Log::Error("{}////////{}", done, storyElement.pieceCount);
    }
}

Routine StoryElementUI::AnimUnlockNewChapter()
{
    // The badge is hidden through the delay and then switched on at scale 0, so that it grows from
    // nothing. Delay and pop take half a second each.
    passImage->SetActive(false);
    co_await WaitSeconds(BadgeDelay);
    passImage->SetActive(true);
    passImage->SetScale(0);
    co_await TweenScale(*passImage, 1, BadgeTime).Eased(Ease::OutBack).Unscaled().Finished();
    // Written after the pop has ended, so a routine cut short leaves the badge unrecorded.
    DataChapterSave::SetLevelStoryAnimComplete(storyElement.realID % ChapterDocument::ChapterBase, 1);
}

void StoryElementUI::OnClickSelectLevel()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    const int number = idStory % ChapterDocument::ChapterBase;
    if (DataChapterSave::HasSaveChapter(number) && DataChapterSave::IsLevelStoryComplete(number)) {
        DataChapterSave::DeleteSaveChapter(number);
    }
    if (DataChapterSave::IsFirstStory()) {
        // The flag goes down before the intro is looked up. If there is no such template, this
        // press opens the chapter and later ones skip the intro.
        DataChapterSave::SetIsFirstStory(false);
        const auto controller = StoryControllerUI::Instance;
        // The list's controller may name its own intro; without a controller the default name is
        // used.
        const std::string intro = controller ? controller->introTemplates : IntroController::TemplateName;
        if (Templates::Exists(intro)) {
            Templates::InstantiateObject(intro);
            return;
        }
    }
    StoryControllerUI::OpenCurrentChapter();
}

std::string ChapterCaption(int showID)
{
    auto text = Localization::Get("lb_chapter");
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        // Replaces the three characters of the first "{0}"; text without it comes back unchanged.
        text.replace(at, 3, std::to_string(showID));
    }
    return text;
}

} // namespace velmora
