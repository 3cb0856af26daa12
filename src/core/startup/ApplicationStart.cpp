#include "core/startup/ApplicationStart.h"

#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/startup/GameServices.h"
#include "engine/events/MessageBus.h"

namespace velmora::ApplicationStart {

void OnStartBeforeSceneLoad()
{
    RegisterSceneEvent();
    RegisterServices();
}

void RegisterSceneEvent()
{
    ServiceLocator::Register(std::make_shared<MessageBus>());
}

void RegisterServices()
{
    // Until analytics has started once, the getters answer with the callers' defaults.
    RemoteConfigController::ForgetKeys();
    if (!UseProfile::IsFirstTimeInstall()) {
        RemoteConfigController::ReloadQuentaKeys();
    }
    RegisterService<GameServices>();
}

} // namespace velmora::ApplicationStart
