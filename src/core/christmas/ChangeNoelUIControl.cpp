/*
 * Applies the winter look in one pass when the profile's switch is on: objects are shown first,
 * then sprites replaced. `Start` runs it only on request; otherwise other code has to call
 * `Process`.
 */
#include "core/christmas/ChangeNoelUIControl.h"

#include "core/profile/UseProfile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace velmora {

void ChangeNoelUIControl::Start()
{
    if (isCallInAwake) {
        Process();
    }
}

void ChangeNoelUIControl::Process()
{
    if (!UseProfile::IsEnableEventNoel()) {
        return;
    }
    for (const auto& object : enableUIs) {
        if (object && !object->IsActiveSelf()) {
            object->SetActive(true);
        }
    }
    for (const auto& change : changeTextureUIs) {
        if (!change.image) {
            continue;
        }
        // The sprite goes in before the resize, which takes its size from it.
        change.image->SetSprite(change.sprite);
        if (change.setNative) {
            change.image->SetNativeSize();
        }
    }
}

} // namespace velmora
