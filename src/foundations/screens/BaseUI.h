#pragma once

#include "engine/scene/SceneObject.h"

#include <any>
#include <vector>

namespace velmora {

/// A screen of the screen stack.
class BaseUI : public Component {
public:
    /// Runs each time the screen is shown.
    virtual void Init(const std::vector<std::any>& /*args*/) {}
    virtual void Pop() { Object().SetActive(false); }
};

} // namespace velmora
