/*
 * Keeps requests for native adverts in a queue until the second network is ready, then runs them
 * in order of arrival; later requests run at once.
 */
#include "online/NativeAdsManager.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

Ref<NativeAdsManager> NativeAdsManager::Instance()
{
    if (!m_Instance) {
        m_Instance = SceneObject::Stage().GetInChildren<NativeAdsManager>();
    }
    return m_Instance;
}

void NativeAdsManager::OnInitNimbraDone()
{
    // Set before the queue is drained, so that a request made by a queued action runs directly.
    nativeAdsLoaded = true;
    ShowNative();
}

void NativeAdsManager::InitNativeAds(Action<> action)
{
    if (!nativeAdsLoaded) {
        actionRequestSuccess.push_back(std::move(action));
        return;
    }
    action();
}

void NativeAdsManager::ShowNative()
{
    while (!actionRequestSuccess.empty()) {
        const auto action = std::move(actionRequestSuccess.front());
        actionRequestSuccess.pop_front();
        action();
    }
}

void NativeAdsManager::OnDestroy()
{
    if (m_Instance.Get() == this) {
        m_Instance = nullptr;
    }
}

} // namespace velmora
