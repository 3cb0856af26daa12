#pragma once

#include "engine/scene/SceneObject.h"

#include <any>
#include <vector>

namespace velmora {

/// The layers, from the back to the front.
enum class eUIType { Menu, Popup, AlwaysOnTop };
enum class eUIName { None, StoryLevelMenu, NotEnoughPiecesPopup };

/// A screen of the screen stack.
class BaseUI : public Component {
public:
    eUIType uiType = eUIType::Menu;
    eUIName uiName = eUIName::None;

    /// Runs each time the screen is shown.
    virtual void Init(const std::vector<std::any>& /*args*/) {}
    /// Hides the screen, and hands it back to the scene's `CanvasManager` if there is one.
    virtual void Pop();
};

} // namespace velmora
