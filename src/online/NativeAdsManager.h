#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

#include <deque>

namespace velmora {

/// Holds requests for native adverts back until the second network is ready, then lets them go in order.
class NativeAdsManager : public Component {
public:
    /// The kept instance, or else the first active one in the loaded scenes.
    static Ref<NativeAdsManager> Instance();

    void OnInitNimbraDone();
    /// Runs `action` now when the network is ready, and otherwise queues it.
    void InitNativeAds(Action<> action);
    bool nativeAdsLoaded = false;

protected:
    void OnDestroy() override;

private:
    void ShowNative();

    static inline Ref<NativeAdsManager> m_Instance;
    std::deque<Action<>> actionRequestSuccess;
};

} // namespace velmora
