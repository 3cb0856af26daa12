/*
 * Runs the home screen from its first setup to its tab changes. `Init` prepares the level to play,
 * the date, the buttons and the pages, then opens a tab and shows the story pieces. Tab changes
 * end in `ShowTab`, which swaps the buttons and page objects together; `SelectTable` puts the
 * click sound and the range check in front of it. `GoToTab` also works without a home screen: it
 * leaves its request in the static `tabOfNextLoad`, which the next screen's `RestoreTab` takes up.
 */
#include "core/home/HomeScene.h"

#include "core/boxes/BaseBox.h"
#include "core/boxes/BoxController.h"
#include "core/events/VelmoraEventData.h"
#include "core/home/HomeController.h"
#include "core/home/HomeTabPage.h"
#include "core/popups/ConfirmBox.h"
#include "core/popups/SettingsBox.h"
#include "core/popups/WaitingBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Button2State.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/HelpStory.h"
#include "story/JigsawGiftRecive.h"
#include "story/ScrollSpeedDetector.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace velmora {
namespace {

constexpr std::array Weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array Months{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

} // namespace

// Weekdays count from 0 for Sunday but months from 1, so `DateText(4, 3, 5)` reads `Weekdays[4]`
// and `Months[2]`. A weekday or month out of range throws from `at`.
std::string HomeScene::DateText(int weekday, int month, int day)
{
    return std::string(Weekdays.at(weekday)) + ", " + Months.at(month - 1) + " " + std::to_string(day);
}

void HomeScene::Init()
{
    auto* root = GameController::Instance.Get();
    if (root && root->levelHolder) {
        root->levelHolder->DestroyChildrenNow();
    }
    if (!root || !root->isNoelStory) {
        // Play levels count from 1: chapter 0 becomes level 1, which `InitHelpStoryIcon` turns
        // back into index 0 of the chapter table. While `isNoelStory` is set the stored level is
        // left alone.
        UseProfile::SetCurrentNewGamePlayLevel(UseProfile::CurrentChapter() + 1);
    }
    if (root) {
        root->currentLevel = nullptr;
    }

    const auto today = Device::Current().GetClock().Now();
    const auto date = DateText(static_cast<int>(today.Weekday()), today.Month(), today.Day());
    for (const auto& text : {curTime, curTime1}) {
        if (text) {
            text->SetText(date);
        }
    }

    for (const auto& button : {settingBtn, settingBtn2}) {
        if (button) {
            button->onClick.Add(this, &HomeScene::OnClickSetting);
        }
    }
    for (const auto& page : pages) {
        if (page) {
            page->InitPage(*this);
        }
    }
    isNeedToFetchLeaderboard = true;

    btnTab[StoryTab]->Init({this, &HomeScene::OnSelectStory});
    btnTab[PicturesTab]->Init({this, &HomeScene::OnSelectNormal});
    btnTab[LeaderboardTab]->Init({this, &HomeScene::OnSelectLeaderboard});
    btnTab[JigsawTab]->Init({this, &HomeScene::OnJigsawButtonClick});

    // Must follow the page and tab button setup above, because restoring a tab calls `OnTabShown`
    // on its page, which expects `InitPage` to have run.
    RestoreTab();
    if (UseProfile::BackFromStoryOpenPopUpComplete() && UseProfile::FirstWinStoryLevel != -1) {
        UseProfile::SetBackFromStoryOpenPopUpComplete(false);
    }
    ShowStoryPieces();
    StartRoutine(IE_EnableSpeedDetect());
}

// The first source that applies wins: a request from `GoToTab`, a return from a story, a return
// from a jigsaw, then the opening tab. The exchange empties the static as it reads it, so one
// request serves one load.
void HomeScene::RestoreTab()
{
    // Coming back from a story or a jigsaw opens the tab that was left. Either way only the shown tab's page stays
    // visible, so a page that the scene showed at first does not linger under the restored one.
    if (const int asked = std::exchange(tabOfNextLoad, -1); asked >= 0) {
        ShowTab(asked);
    } else if (UseProfile::BackFromStoryToHome()) {
        ShowTab(StoryTab);
        UseProfile::SetBackFromStoryToHome(false);
    } else if (UseProfile::BackFromJigsawToHome()) {
        ShowTab(JigsawTab);
        UseProfile::SetBackFromJigsawToHome(false);
    } else if (selectedTab < 0) {
        ShowTab(OpeningTab);
    }
}

void HomeScene::ShowStoryPieces()
{
    // Pieces won before the game last ended are still waiting, whatever the run's flag says.
    const bool pending = DataChapterSave::CurrentJigsaw != 0;
    if (UseProfile::isReciveJigsaw || pending) {
        ShowGiftJigsaw();
        UseProfile::isReciveJigsaw = false;
        // With nothing to hand over the widget is filled as usual, rather than left showing no pieces.
        if (pending && jigsawGiftTemplates) {
            return;
        }
    }
    const int total = DataChapterSave::TotalJigsaw();
    const int need = UseProfile::MinJigsawHelpNeed();
    Log::Info("DataChapterSave = {}  {}", total, need);
    const int chapters = dataStory ? static_cast<int>(dataStory->storyElements.size()) : 0;
    // The level counts from 1, so with 10 chapters level 10 passes (9 < 10) and level 11 does not.
    // Without a chapter table the count is 0, and no level from 1 up passes.
    if (total >= need && UseProfile::CurrentNewGamePlayLevel() - 1 < chapters) {
        helpStory->iconHelp->SetActive(true);
    }
    InitHelpStoryIcon();
    helpStory->txtJigsaw->SetText(std::to_string(total));
    helpStory->Object().SetActive(true);
}

void HomeScene::ShowGiftJigsaw()
{
    Log::Info("ShowGiftJigsaw : {}", DataChapterSave::CurrentJigsaw);
    if (DataChapterSave::CurrentJigsaw == 0 || !jigsawGiftTemplates) {
        return;
    }
    // The gift goes under the canvas when there is one, otherwise under this component's own
    // object.
    const auto gift = Instantiate(jigsawGiftTemplates, homeCanvas ? *homeCanvas : Object());
    // Run on the gift itself, which removes itself at the end, so that nothing outlives what it moves.
    gift->StartRoutine(gift->Init());
}

void HomeScene::InitHelpStoryIcon()
{
    if (!dataStory || dataStory->storyElements.empty() || !helpStory) {
        return;
    }
    const int last = static_cast<int>(dataStory->storyElements.size()) - 1;
    // Keeps the index inside the table: with 10 chapters, level 11 gives 10 and is held at 9, and
    // level 0 gives -1 and is held at 0. The empty table is turned away earlier because
    // `std::clamp` needs a lower bound no greater than the upper one.
    const int index = std::clamp(UseProfile::CurrentNewGamePlayLevel() - 1, 0, last);
    helpStory->InitHelp(dataStory->storyElements[index]);
}

// `index` must already be within 0 to `TabCount - 1`, since it is used on the arrays unchecked;
// callers clamp it or pass a constant.
void HomeScene::ShowTab(int index)
{
    for (int tab = 0; tab < TabCount; ++tab) {
        btnTab[tab]->SetState(tab == index);
        objTab[tab]->SetActive(tab == index);
    }
    // Recorded before the page is told, so that a page asking `SelectedTab` from `OnTabShown` gets
    // its own tab.
    selectedTab = index;
    if (pages[index]) {
        pages[index]->OnTabShown();
    }
}

void HomeScene::SelectTable(int index)
{
    MusicManager::Click();
    ShowTab(std::clamp(index, 0, TabCount - 1));
}

void HomeScene::GoToTab(int index)
{
    const auto& home = HomeController::Instance;
    if (!home || !home->homeScene) {
        // The request has to be static, as the screen that will honour it does not exist yet. It
        // is clamped here because `RestoreTab` hands it to `ShowTab` as it stands.
        tabOfNextLoad = std::clamp(index, 0, TabCount - 1);
        GameController::LoadScene(SceneName::HOME_SCENE);
        return;
    }
    if (BoxController::Instance) {
        for (const auto& box : BoxController::Instance->Stack() | std::views::reverse) {
            box->Close();
        }
    }
    home->homeScene->SelectTable(index);
}

void HomeScene::OnSelectStory()
{
    SelectTable(StoryTab);
}

void HomeScene::OnSelectNormal()
{
    SelectTable(PicturesTab);
}

void HomeScene::OnJigsawButtonClick()
{
    SelectTable(JigsawTab);
}

// Switches the tab first, then fetches while `isNeedToFetchLeaderboard` holds. Only a successful
// answer clears that flag, so after a failure the next visit to the tab tries again.
void HomeScene::OnSelectLeaderboard()
{
    SelectTable(LeaderboardTab);
    const auto& page = pages[LeaderboardTab];
    if (!isNeedToFetchLeaderboard || !page) {
        return;
    }
    const auto waiting = WaitingBox::Setup();
    // Shown before `Fetch` is called, so that an answer given at once still finds the box up and
    // can hide it.
    waiting->ShowQueue(true);
    const bool fetching = page->Fetch({this,
                                       [this] {
                                           isNeedToFetchLeaderboard = false;
                                           if (WaitingBox::instance) {
                                               WaitingBox::instance->HideQueue();
                                           }
                                       }},
                                      {this, [this] {
                                           if (WaitingBox::instance) {
                                               WaitingBox::instance->HideQueue();
                                           }
                                           // Accepting the message leads to the pictures tab, away
                                           // from a leaderboard that has no fresh data.
                                           ConfirmBox::Setup()->AddMessageYes(
                                               "Network Error", "Can't connect to server!\nPlease retry later!",
                                               {this, [this] { SelectTable(PicturesTab); }});
                                       }});
    // A page with nothing to fetch runs neither action, so the waiting box has to be hidden here
    // or it would stay up.
    if (!fetching) {
        waiting->HideQueue();
    }
}

void HomeScene::OnClickSetting()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Click();
    SettingsBox::Setup(false, nullptr)->OnShow();
}

void HomeScene::SetUpPigBank()
{
    Log::Info("Current coin: {}", VelmoraEventData::Get().PigBank_CurrentCoin);
}

Routine HomeScene::IE_EnableSpeedDetect()
{
    // `speedDetector` is looked at after the wait, so one that is set during those 2.5 seconds is
    // enabled too.
    co_await WaitSeconds(SpeedDetectDelay);
    if (speedDetector) {
        speedDetector->SetEnabled(true);
    }
}

} // namespace velmora
