/*
 * Deactivates a pooled object, at once or after a delay; `OnDisable` then does the reporting, so a
 * deactivation from elsewhere is reported too.
 */
#include "foundations/pools/BasePooling.h"

#include "foundations/pools/PoolingManager.h"

namespace velmora::GameTool {

void BasePooling::Disable()
{
    Object().SetActive(false);
}

void BasePooling::Disable(float time)
{
    StartRoutine(WaitDisable(time));
}

void BasePooling::CheckEnum()
{
    // An unknown name leaves `poolName` as it was.
    poolName = PoolNames.Find(poolNameString).value_or(poolName);
}

void BasePooling::AssignTo(NameTemplatePool pool)
{
    poolName = pool;
    poolNameString = PoolNames.NameOf(pool);
}

void BasePooling::OnDisable()
{
    if (PoolingManager::Exists()) {
        PoolingManager::Instance()->PushToPooler(*this);
    }
}

Routine BasePooling::WaitDisable(float time)
{
    co_await WaitSeconds(time);
    Disable();
}

} // namespace velmora::GameTool
