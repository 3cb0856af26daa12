/*
 * Passes a component's requests on to `Lifecycle` and the routine functions, keeping here only the
 * flags that `Lifecycle::Refresh` reads.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace velmora {

void Component::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) != value && awake) {
        Lifecycle::Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!object->IsActive()) {
        Log::Warning("A routine was not started, because {} is inactive", object->Name());
        return {};
    }
    // Set before the routine runs, so that `Refresh` stops it even if its first stretch
    // deactivates the object.
    hasRoutines = true;
    return velmora::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    StopRoutinesOf(*this);
}

void Component::Destroy()
{
    Lifecycle::DestroyLater(*this);
}

} // namespace velmora
