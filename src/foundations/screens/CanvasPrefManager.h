#pragma once

#include "engine/scene/Templates.h"
#include "foundations/screens/BaseUI.h"
#include "foundations/singletons/SingletonBehaviour.h"

#include <map>

namespace velmora {

struct SettingUI {
    /// The layer that new copies go to.
    eUIType uiType = eUIType::Menu;
    Template<BaseUI> baseUI;
};

struct UISerializer {
    /// The name of an `eUIName`.
    std::string key;
    SettingUI settingUI;
};

struct CanvasPrefTable {
    std::vector<UISerializer> Serializers;
};

/// Knows the template and the layer of each screen.
class CanvasPrefManager : public SingletonBehaviour<CanvasPrefManager> {
public:
    CanvasPrefTable Serializers;

    /// Throws for a screen without a row.
    const SettingUI& SettingOf(eUIName identifier) const { return settings.at(identifier); }

protected:
    void OnCreate() override;
    void OnAwake() override {}

private:
    std::map<eUIName, SettingUI> settings;
};

} // namespace velmora
