/*
 * Shows the ranking: the first entries on fixed places, the rest in a recycling list, and the
 * player's own row with name, points and avatar. The tab's first opening subscribes the panel to
 * the leaderboard and draws at once; later updates run OnIqLeaderboardChange, which splits the
 * entries and passes the remainder to ScrollRankController. That controller is the list's source
 * and answers from its own copy of the data. The leaderboard is reached through GameController and
 * looked up again for each use, as it can be missing.
 */
#include "core/leaderboard/LeaderBoardUI.h"

#include "core/effects/MoneyEffectController.h"
#include "core/home/UIHomeScene.h"
#include "core/leaderboard/PopupRename.h"
#include "core/popups/SettingsBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardElementUI.h"
#include "online/SyncUtilities.h"
#include "picture/DataLevelSave.h"

#include <cmath>
#include <memory>

namespace velmora {

void ScrollRankController::Init()
{
    if (scroller) {
        scroller->SetSource(this);
    }
}

// Replaces the rows despite its name. The list on screen is not told until Reload is called.
void ScrollRankController::AddData(const std::vector<LeaderboardElement>& list)
{
    _data = list;
}

void ScrollRankController::Reload()
{
    if (scroller) {
        scroller->ReloadData(0);
    }
}

int ScrollRankController::GetNumberOfCells(RecyclingList& /*list*/)
{
    // At least 1, so that the division below is never by zero. The sum rounds up: 10 entries at 3
    // a row give (10 + 2) / 3 = 4 rows, and no entries give 0.
    const int perRow = std::max(1, NumberOfCellsPerRow);
    return (static_cast<int>(_data.size()) + perRow - 1) / perRow;
}

float ScrollRankController::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/)
{
    return cellSize.y;
}

Ref<RecyclingCell> ScrollRankController::GetCellView(RecyclingList& list, int dataIndex)
{
    // Cells are reused, so the name and the data are set anew each time. An index past the data
    // makes at() throw.
    const auto cell = list.GetCell(cellViewTemplate);
    cell->Object().SetName("Cell " + std::to_string(dataIndex));
    cell->Init(_data.at(dataIndex));
    return cell;
}

IqLeaderboard* LeaderBoardUI::Board()
{
    const auto& root = GameController::Instance;
    return root && root->leaderboardController ? root->leaderboardController->iqLeaderboard.Get() : nullptr;
}

void LeaderBoardUI::OnCreate()
{
    if (!instance) {
        instance = this;
    }
}

void LeaderBoardUI::OnTabShown()
{
    // Made with the home screen, but started the first time the player opens the tab.
    if (initialised) {
        return;
    }
    initialised = true;
    InitLeaderBoard();
    if (onArea) {
        onArea->onClick.Add(this, &LeaderBoardUI::OnArea);
    }
    if (onWorld) {
        onWorld->onClick.Add(this, &LeaderBoardUI::OnWorld);
    }
    if (renameBtn) {
        renameBtn->onClick.Add(this, &LeaderBoardUI::OpenRename);
    }
}

// False means there is no leaderboard and neither action will be called, so the caller has to
// handle that case itself.
bool LeaderBoardUI::Fetch(Action<> onSuccess, Action<> onFail)
{
    auto* board = Board();
    if (!board) {
        return false;
    }
    board->FetchLeaderboardData(std::move(onSuccess), std::move(onFail));
    return true;
}

void LeaderBoardUI::InitLeaderBoard()
{
    if (auto* board = Board()) {
        board->onLeaderboardUpdate.Add(this, &LeaderBoardUI::OnIqLeaderboardChange);
    }
    // What the device knows of the player, until the leaderboard has their own row.
    if (txtMyname) {
        // Rich text is turned off first, so that tags in a player's name are shown as typed.
        txtMyname->SetRichText(false);
        txtMyname->SetText(UseProfile::DisplayName());
    }
    if (myLeaderboard && myLeaderboard->pointText) {
        myLeaderboard->pointText->SetText(std::to_string(UseProfile::IqPoint()));
    }
    if (!UseProfile::AvatarUrl().empty()) {
        StartRoutine(GetAvatar(UseProfile::AvatarUrl()));
    }
    // Draws what the leaderboard already holds, as its data may have come before the subscription.
    OnIqLeaderboardChange();
    if (DataLevelSave::IsRename() && notiRename) {
        notiRename->SetActive(false);
    }
    DataLevelSave::SetSuggestRank(true);
    if (UIHomeScene::instance && UIHomeScene::instance->iconNotiRank) {
        UIHomeScene::instance->iconNotiRank->SetActive(false);
    }
}

void LeaderBoardUI::OnIqLeaderboardChange()
{
    const auto* board = Board();
    const auto entries = board && board->Leaderboard() ? *board->Leaderboard() : std::vector<LeaderboardElement>{};
    std::vector<LeaderboardElement> list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With 3 places and 10 entries, 0 to 2 go to the places and 3 to 9 to the list. A null
        // place still uses up its entry.
        if (i < topLeaderboard.size()) {
            if (const auto& place = topLeaderboard[i]) {
                place->Object().SetActive(true);
                place->Init(entries[i]);
            }
        } else {
            list.push_back(entries[i]);
        }
    }
    if (rankController) {
        rankController->AddData(list);
        rankController->Reload();
    }
    if (emptyList) {
        emptyList->SetActive(list.empty());
    }
    if (board && board->SelfData) {
        if (txtMyname) {
            txtMyname->SetRichText(false);
            txtMyname->SetText(board->SelfData->DisplayName);
        }
        StartRoutine(GetAvatar(board->SelfData->AvatarUrl));
        if (myLeaderboard) {
            myLeaderboard->Init(*board->SelfData);
        }
    }
    if (rankController) {
        rankController->Init();
    }
}

Routine LeaderBoardUI::GetAvatar(std::string avatarUrl)
{
    // Shared with the callback, which is owned by the whole run and can fire after this panel is
    // gone; a plain local would no longer exist by then.
    const auto arrived = std::make_shared<Sprite>();
    SyncUtilities::GetAvatarSprite(avatarUrl,
                                   {&Owner::WholeRun(), [arrived](const Sprite& sprite) { *arrived = sprite; }});
    co_await WaitUntil([arrived] { return static_cast<bool>(*arrived); });
    // Checked after the wait, since the image may have gone in the meantime.
    if (avatar) {
        avatar->SetSprite(*arrived);
        avatar->SetMode(Image::Mode::Cover);
    }
}

void LeaderBoardUI::OnArea()
{
    if (MoneyEffectController::Instance && onArea) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(onArea->Object().WorldPosition(), "Coming soon!",
                                                               Color{1, 0, 0, 1}, false, false, nullptr);
    }
}

void LeaderBoardUI::OnClickSetting()
{
    MusicManager::Click();
    SettingsBox::Setup(false, nullptr)->OnShow();
}

void LeaderBoardUI::OpenRename()
{
    if (DataLevelSave::IsRename()) {
        return;
    }
    MusicManager::Click();
    PopupRename::Setup({this, &LeaderBoardUI::OnIqLeaderboardChange})->Show();
}

void LeaderBoardUI::OnDestroy()
{
    // The leaderboard can outlive the panel and would otherwise go on calling it.
    if (auto* board = Board()) {
        board->onLeaderboardUpdate.RemoveAllOf(this);
    }
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace velmora
