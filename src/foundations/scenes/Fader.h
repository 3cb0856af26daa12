#pragma once

#include "engine/Maths.h"
#include "engine/scene/Component.h"

#include <string>

namespace velmora {

class CanvasGroup;
class Image;

/// The layer of one running fade. It counts game time, and lets pointers through.
class Fader : public Component {
public:
    bool start = false;
    float fadeDamp = 0;
    std::string fadeScene;
    float alpha = 0;
    Color fadeColor;
    /// The new scene is in, and the layer is clearing.
    bool isFadeIn = false;

    void InitiateFader();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelFinishedLoading(const std::string& scene);
    Routine FadeIt();
    void Advance();

    Ref<CanvasGroup> myCanvas;
    Ref<Image> bg;
    double lastTime = 0;
    bool startedLoading = false;
};

} // namespace velmora
