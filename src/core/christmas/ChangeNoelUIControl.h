#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class Image;

/// One picture that the Christmas skin changes.
struct ChangeTextureUI {
    Ref<Image> image;
    Sprite sprite;
    /// Resize the picture to the sprite's own size.
    bool setNative = false;
};

/// The Christmas skin: while the Christmas switch is on, it shows its objects and gives its pictures their winter
/// sprites. Nothing undoes it; with the switch off, the scene keeps its own look.
class ChangeNoelUIControl : public Component {
public:
    std::vector<Ref<SceneObject>> enableUIs;
    std::vector<ChangeTextureUI> changeTextureUIs;
    /// Applies the skin before the component's first frame.
    bool isCallInAwake = false;

    void Process();

protected:
    void Start() override;
};

} // namespace velmora
