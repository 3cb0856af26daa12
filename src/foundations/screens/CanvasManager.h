#pragma once

#include "foundations/screens/BaseUI.h"
#include "foundations/singletons/SingletonBehaviour.h"

#include <map>

namespace velmora {

/// Shows screens by name on three layers, and keeps popped ones for their next push.
class CanvasManager : public SingletonBehaviour<CanvasManager> {
public:
    /// On top of its layer. A screen that is showing already gets a second copy.
    Ref<BaseUI> Push(eUIName identifier, const std::vector<std::any>& args = {});
    void Pop(BaseUI& ui);
    /// The oldest active screen of that name, through its own `Pop`.
    void Pop(eUIName identifier);

    /// The oldest active screen of that name, or null.
    Ref<BaseUI> FindEnabling(eUIName identifier) const;
    bool IsShowing(eUIName identifier) const { return static_cast<bool>(FindEnabling(identifier)); }
    /// By each screen's own kind, whatever its layer.
    bool IsHavePopupShowing() const;

protected:
    void OnCreate() override;
    void OnAwake() override {}

private:
    Ref<BaseUI> Reopen(eUIName identifier);
    Ref<BaseUI> Build(eUIName identifier);

    /// Oldest first.
    std::vector<Ref<BaseUI>> ListUI;
    std::map<eUIName, std::vector<Ref<BaseUI>>> DictUIDisabled;
    std::map<eUIType, Ref<SceneObject>> DictMenu;
};

} // namespace velmora
