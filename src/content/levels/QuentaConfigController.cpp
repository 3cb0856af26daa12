/*
 * Runs one routine that logs a line, waits DELAY_DURATION seconds and logs another. Init only
 * starts it, so its caller goes on before the wait is over.
 */
#include "content/levels/QuentaConfigController.h"

#include "platform/Log.h"

namespace velmora {

void QuentaConfigController::Init(Action<> actionComplete)
{
    StartRoutine(GetConfigFromQuentaServer(std::move(actionComplete)));
}

Routine QuentaConfigController::GetConfigFromQuentaServer(Action<> /*actionComplete*/)
{
    Log::Info("GetConfigFromQuentaServer Started waiting for {} seconds", DELAY_DURATION);
    co_await WaitSeconds(DELAY_DURATION);
    Log::Info("GetConfigFromQuentaServer Finished waiting for {} seconds", DELAY_DURATION);
}

} // namespace velmora
