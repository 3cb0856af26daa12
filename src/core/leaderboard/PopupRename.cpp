/*
 * Validates the name typed into the rename popup and has the sync controller save it. Setup hands
 * out one shared popup and gives it the caller's callback; Rename then checks the length, puts up
 * the waiting box and starts the save. The outcome comes back through one of two callbacks.
 * Success runs the caller's callback, records the rename and closes the popup, while failure
 * leaves it open for another try.
 */
#include "core/leaderboard/PopupRename.h"

#include "core/effects/MoneyEffectController.h"
#include "core/leaderboard/LeaderBoardUI.h"
#include "core/popups/WaitingBox.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TextField.h"
#include "foundations/constants/PathTemplates.h"
#include "online/SyncController.h"
#include "picture/DataLevelSave.h"

namespace velmora {

Ref<PopupRename> PopupRename::Setup(Action<> onSuccess)
{
    if (!instance) {
        instance = Templates::InstantiateObject(PathTemplates::POPUP_RENAME)->Get<PopupRename>();
    }
    // Replaced on each call, since the popup is reused: a successful rename runs the callback of
    // the latest Setup.
    instance->onRenameSuccess = std::move(onSuccess);
    return instance;
}

int PopupRename::Length(std::string_view text)
{
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A lead byte starts a character; one of four bytes lies beyond the first plane and takes two units.
        if ((byte & 0xc0) != 0x80) {
            // "Zoé" takes four bytes but counts 3, which is just enough; eleven four-byte
            // characters count 22, which is too many.
            units += byte >= 0xf0 ? 2 : 1;
        }
    }
    return units;
}

void PopupRename::Say(const std::string& message, Color color) const
{
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(Object().WorldPosition(), message, color, false, false,
                                                               nullptr);
    }
}

void PopupRename::SayUndrawable()
{
    Say("Emoji cannot be shown in a name, so it was left out", Color{1, 0, 0, 1});
}

void PopupRename::Rename()
{
    MusicManager::Click();
    const auto name = txtName ? txtName->GetText() : std::string();
    const int length = Length(name);
    // An empty field counts as a change of mind, so it closes without a message and has to be
    // tested before MinLength.
    if (length == 0) {
        Close();
        return;
    }
    if (length > MaxLength) {
        Say("Name more than 20 characters", Color{1, 0, 0, 1});
        return;
    }
    if (length < MinLength) {
        Say("Name less than 3 characters", Color{1, 0, 0, 1});
        return;
    }
    const auto& root = GameController::Instance;
    // Tested before the waiting box opens, because the save's callbacks are what take that box
    // down again.
    if (!root || !root->syncController) {
        return;
    }
    WaitingBox::Setup()->ShowQueue(false);
    root->syncController->SaveName(name,
                                   {this,
                                    [this] {
                                        Say("Rename Complete!", Color{0, 1, 0, 1});
                                        onRenameSuccess();
                                        if (WaitingBox::instance) {
                                            WaitingBox::instance->HideQueue();
                                        }
                                        DataLevelSave::SetRename(true);
                                        // The leaderboard page may not exist here, so its badge is
                                        // hidden only if both the page and the badge are there.
                                        if (LeaderBoardUI::instance && LeaderBoardUI::instance->notiRename) {
                                            LeaderBoardUI::instance->notiRename->SetActive(false);
                                        }
                                        Close();
                                    }},
                                   {this, [this] {
                                        Say("Rename Fail! Check your internet connection", Color{1, 0, 0, 1});
                                        if (WaitingBox::instance) {
                                            WaitingBox::instance->HideQueue();
                                        }
                                    }});
}

} // namespace velmora
