#pragma once

#include "foundations/singletons/Singleton.h"

namespace velmora {

class DailyQuestUI;
class HomeScene;

/// The home scene's manager. A fresh one comes with each load of the scene.
class HomeController : public Singleton<HomeController> {
public:
    HomeController() { m_KeepOnLoad = false; }

    Ref<HomeScene> homeScene;
    /// The home screen's quest panel.
    Ref<DailyQuestUI> _dailyQuestUI;

protected:
    void OnAwake() override;
    void Start() override;
};

} // namespace velmora
