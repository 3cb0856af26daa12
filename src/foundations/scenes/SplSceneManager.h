#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;
class Image;
class Text;

/// A splash screen: its bar fills in two seconds, then a pulsing "continue" leads to the home screen.
class SplSceneManager : public Component {
public:
    static constexpr float FillTime = 2;
    static constexpr float PulseDelay = 0.5f;
    static constexpr float PulseTime = 0.5f;
    static constexpr float MusicFadeTime = 0.5f;

    /// A filled image standing for the slider: 1 is full.
    Ref<Image> slider;
    Ref<Button> continueBtn;
    Ref<Text> textContinue;

protected:
    void Start() override;

private:
    Routine LoadSceneHome();
    void ShowContinue();
};

} // namespace velmora
