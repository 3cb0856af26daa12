/*
 * Shows the jigsaw event's board and the popup that invites to it, each held as a single shared
 * instance that Setup builds on demand. OnShow reads the progress from VelmoraEventData, resets
 * all pieces through Reinit and then switches on what that progress calls for. Start and Update
 * run a countdown beside it that begins at StartSeconds and is neither loaded nor stored. Joining
 * from the popup only records the click in the profile and closes it.
 */
#include "core/events/JigsawEventUI.h"

#include "core/events/VelmoraEventData.h"
#include "core/profile/UseProfile.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/PathTemplates.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora {

Ref<JigsawEventUI> JigsawEventUI::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<JigsawEventUI>(PathTemplates::JIGSAW_EVENT_UI);
    }
    return instance;
}

// Hours are not wrapped at a day. For 3605 the parts are 3605 / 3600 = 1, 60 % 60 = 0 and 3605 %
// 60 = 5, which reads 01:00:05.
std::string JigsawEventUI::TimeText(int seconds)
{
    const int left = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void JigsawEventUI::Start()
{
    playButton->onClick.Add(this, &JigsawEventUI::OnPlayButtonClicked);
    closeButton->onClick.Add(this, &JigsawEventUI::OnClose);
    timeLeftInSeconds = StartSeconds;
    timer = 1;
    // Written here as well, because Update first touches the label after a full second. The label
    // is optional, unlike the two buttons above.
    if (timeLeftText) {
        timeLeftText->SetText(TimeText(timeLeftInSeconds));
    }
}

// Takes at most one second off per frame, however long the frame was. The count may go below zero;
// TimeText then keeps showing zeros.
void JigsawEventUI::Update()
{
    timer -= Time::UnscaledDelta();
    if (timer < 0) {
        timer = 1;
        --timeLeftInSeconds;
        if (timeLeftText) {
            timeLeftText->SetText(TimeText(timeLeftInSeconds));
        }
    }
}

// Brings every piece to the hidden, unlocked and untouchable state. OnShow relies on this, since
// it only switches things on and would otherwise leave marks from an earlier showing.
void JigsawEventUI::Reinit()
{
    for (const auto& piece : allJigsawPieces) {
        piece->Object().SetActive(false);
        piece->progressPanelObj->SetActive(false);
        piece->lockObj->SetActive(false);
        piece->button->SetInteractable(false);
    }
}

void JigsawEventUI::OnShow()
{
    Log::Info("Jigsaw Event OnShow()");
    Reinit();
    const int unlocked = VelmoraEventData::Get().jigsawEvent_currentPieceUnlockIndex;
    // Kept within 0 to 4 so that it can serve as an index and a count. With 2 stored and four
    // pieces, 0 and 1 stay hidden, 2 is open, 3 is locked and the label reads 2/4. With 4 or more,
    // no piece is shown and it reads 4/4.
    const int open = std::clamp(unlocked, 0, EVENT_MAX_PIECES);
    Log::Info("Current Index Unlock = {}", open);
    const int pieces = static_cast<int>(allJigsawPieces.size());
    // Finished pieces stay hidden; the open one waits to be played; the rest are locked.
    for (int k = open + 1; k < pieces; ++k) {
        const auto& piece = allJigsawPieces[k];
        piece->Object().SetActive(true);
        piece->lockObj->SetActive(true);
    }
    int count = unlocked >= 1 ? open : 0;
    // The second test covers a board that holds fewer pieces than the event counts.
    if (open < EVENT_MAX_PIECES && open < pieces) {
        playButton->Object().SetActive(true);
        const auto& piece = allJigsawPieces[open];
        piece->Object().SetActive(true);
        piece->progressPanelObj->SetActive(true);
        piece->button->SetInteractable(true);
        // Cleared first, so that showing the board again does not add a second handler to the same
        // piece.
        piece->button->onClick.Clear();
        piece->button->onClick.Add(this, &JigsawEventUI::OnPlayButtonClicked);
    } else {
        playButton->Object().SetActive(false);
    }
    if (unlocked >= EVENT_MAX_PIECES) {
        playButton->Object().SetActive(false);
        count = EVENT_MAX_PIECES;
    }
    unlockCountText->SetText(std::to_string(count) + "/" + std::to_string(EVENT_MAX_PIECES));
}

void JigsawEventUI::OnClose()
{
    Object().Destroy();
}

Ref<PopupInviteJigsaw> PopupInviteJigsaw::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<PopupInviteJigsaw>(PathTemplates::INVITE_JIGSAW_EVENT_UI);
    }
    return instance;
}

// The background and close buttons may be absent; the join button must be set.
void PopupInviteJigsaw::Start()
{
    for (const auto& button : {bgButton, closeButton}) {
        if (button) {
            button->onClick.Add(this, &PopupInviteJigsaw::Close);
        }
    }
    joinButton->onClick.Add(this, &PopupInviteJigsaw::OnJoin);
}

void PopupInviteJigsaw::OnJoin()
{
    UseProfile::SetIsClickJigsawEvent(true);
    Close();
}

} // namespace velmora
