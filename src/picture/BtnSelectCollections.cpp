/*
 * Runs a tab that switches the grid between two level lists. A click on a tab that isn't chosen
 * fills the grid and posts `SELECT_COLLECTION` with the tab's id. The tabs listen for that event,
 * and each compares the id with its own, so they need no reference to one another.
 */
#include "picture/BtnSelectCollections.h"

#include "content/levels/LevelConfigUtilities.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "foundations/constants/EventID.h"
#include "picture/ScrollController.h"
#include "platform/Device.h"

#include <any>

namespace velmora {

void BtnSelectCollections::Init()
{
    // The chosen tab takes no clicks. It keeps its full colours, which a button that is not interactable would lose.
    thisBtn->onClick.Add(this, [this] {
        if (!selected) {
            ChangeCollection();
        }
    });
}

void BtnSelectCollections::Start()
{
    EventDispatcher::RegisterListener(EventID::SELECT_COLLECTION, {this, [this](const std::any& argument) {
                                                                       // The pointer form of the cast gives null for
                                                                       // another type, so a payload that isn't an `int`
                                                                       // deselects the tab instead of throwing.
                                                                       const auto* tab = std::any_cast<int>(&argument);
                                                                       if (tab && *tab == idBtn) {
                                                                           SelectBtn();
                                                                       } else {
                                                                           NoneSelect();
                                                                       }
                                                                   }});
}

void BtnSelectCollections::OnDestroy()
{
    EventDispatcher::RemoveListeners(EventID::SELECT_COLLECTION, this);
}

void BtnSelectCollections::ChangeCollection()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    // Without a home scene or grid only the list is skipped; the event still goes out and the tabs
    // still change.
    if (const auto controller = HomeController::Instance; controller && controller->homeScene) {
        if (const auto grid = controller->homeScene->scrollController) {
            grid->AddData(idBtn != 0 ? LevelConfigUtilities::EditorChoiceLevelList()
                                     : LevelConfigUtilities::NormalLevelList());
        }
    }
    // This tab's mark is set by its own listener too, so `selected` changes in one place for
    // clicks and for calls from other code.
    EventDispatcher::PostEvent(EventID::SELECT_COLLECTION, idBtn);
}

void BtnSelectCollections::SelectBtn()
{
    selectBtn->SetActive(true);
    selected = true;
}

void BtnSelectCollections::NoneSelect()
{
    selectBtn->SetActive(false);
    selected = false;
}

} // namespace velmora
