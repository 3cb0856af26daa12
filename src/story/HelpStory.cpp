#include "story/HelpStory.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/StoryElement.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float ArrivalPunch = 1.25f;
constexpr float ArrivalTime = 0.12f;
constexpr float FoldTime = 0.2f;

} // namespace

void HelpStory::OnCreate()
{
    button->onClick.Add(this, &HelpStory::OpenStory);
}

void HelpStory::InitHelp(const StoryElement& element)
{
    chapterIcon->SetSprite(element.icon);
    if (chapterText) {
        chapterText->SetText(element.ChapterCaption());
    }
    need = std::max(1, element.jigsawNeed);
    shownPieces = std::max(0, DataChapterSave::TotalJigsaw() - DataChapterSave::CurrentJigsaw);
    txtJigsaw->SetText(std::to_string(shownPieces));
    progress->SetFillAmount(std::min(1.0f, static_cast<float>(shownPieces) / static_cast<float>(need)));
}

void HelpStory::ShowPieces(int count)
{
    shownPieces = std::max(0, count);
    txtJigsaw->SetText(std::to_string(shownPieces));
    progress->SetFillAmount(std::min(1.0f, static_cast<float>(shownPieces) / static_cast<float>(need)));
}

void HelpStory::AddArrivedPiece()
{
    ++shownPieces;
    txtJigsaw->SetText(std::to_string(shownPieces));
    TweenFill(*progress, std::min(1.0f, static_cast<float>(shownPieces) / static_cast<float>(need)), ArrivalTime);
    KillTweens(*pieceIcon);
    pieceIcon->SetScale(1);
    TweenScale(*pieceIcon, ArrivalPunch, ArrivalTime).Yoyo();
}

void HelpStory::CloseAnim()
{
    if (folded) {
        return;
    }
    folded = true;
    KillTweens(Object());
    TweenScale(Object(), 0, FoldTime).Eased(Ease::InBack);
}

void HelpStory::OpenAnim()
{
    if (!folded) {
        return;
    }
    folded = false;
    KillTweens(Object());
    TweenScale(Object(), 1, FoldTime).Eased(Ease::OutBack);
}

void HelpStory::OpenStory()
{
    const auto home = HomeController::Instance ? HomeController::Instance->homeScene : nullptr;
    const bool pastLastChapter =
        home && home->dataStory &&
        UseProfile::CurrentNewGamePlayLevel() - 1 >= static_cast<int>(home->dataStory->storyElements.size());
    if (pastLastChapter) {
        home->SelectTable(HomeScene::StoryTab);
        return;
    }
    DataStoryUI::OpenCurrentChapter();
}

} // namespace velmora
