#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace velmora {

class Button;
class Image;
class LevelTemplate;
class SkeletonView;

/// A screen that shows the picture level being played, behind its save, settings and back buttons. Only one lives at
/// a time: a second takes its object away again.
class ViewSceneController : public Component {
public:
    Ref<SceneObject> saveImageNode;
    Ref<SceneObject> saveImageAdsNode;
    Ref<SceneObject> saveImageSuccessNode;
    Ref<Button> saveImageButton;
    Ref<Button> settingButton;
    Ref<Button> backButton;
    Ref<SkeletonView> animRenderer;
    Ref<Image> bgImage;

    /// Null when there is none, or it has gone with its scene.
    static Ref<ViewSceneController> Singleton();
    const std::shared_ptr<const LevelTemplate>& PlayingLevel() const { return _level; }

    /// Takes the current level, and shows its background.
    void Init();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<const LevelTemplate> _level;
};

} // namespace velmora
