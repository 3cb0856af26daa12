/*
 * Builds the update prompt from its template on first use and shows it in an optional or a forced
 * form. `Setup` must come first, as it creates the box and connects its buttons. The update button
 * opens the store and leaves the box up.
 */
#include "online/ForceUpdateBox.h"

#include "core/boxes/BoxController.h"
#include "core/links/Links.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

Ref<ForceUpdateBox> ForceUpdateBox::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<ForceUpdateBox>(FORCE_UPDATE_BOX);
        instance->Object().SetActive(false);
        // Connected only when the box is created, so repeated `Setup` calls do not make one press
        // act twice.
        instance->forceUpdateBtn->onClick.Add(instance.Get(), &ForceUpdateBox::ForceUpdate);
        instance->noThanksBtn->onClick.Add(instance.Get(), &ForceUpdateBox::NoThanks);
    }
    return instance;
}

void ForceUpdateBox::Show(bool isNothanks)
{
    noThanksBtn->Object().SetActive(isNothanks);
    if (isNothanks) {
        forceUpdateTxt->SetText(
            "New version is available on the store. Please update to the lastest version to get more new features.");
    } else {
        if (BoxController::Instance) {
            BoxController::Instance->isLockEscape = true;
        }
        forceUpdateTxt->SetText("You need to update the lastest version to play.");
    }
    Object().SetActive(true);
}

void ForceUpdateBox::ForceUpdate()
{
    Links::OpenStore(forceUpdateBtn->Object().WorldPosition());
}

void ForceUpdateBox::NoThanks()
{
    Close();
}

} // namespace velmora
