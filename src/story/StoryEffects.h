#pragma once

#include "core/boxes/BaseBox.h"
#include "foundations/screens/BaseUI.h"

namespace velmora {

class Button;
class Image;
class SkeletonView;

/// Shakes its object about where it stood, less and less, when asked to.
class StandShake : public Component {
public:
    static inline Ref<StandShake> mInstance;
    Ref<SceneObject> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.4f;
    float decreaseFactor = 2;

    void Vibrate(float duration, float amount);
    void StopVibrate();
    bool IsShaking() const { return isShake; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    bool isShake = false;
    Vec2 originalPos;
};

/// Breathes and bobs for as long as it lives.
class ZoomEffect : public Component {
public:
    static constexpr float ZoomScale = 0.8f;
    static constexpr float ZoomTime = 0.5f;
    static constexpr float Rise = 10;

protected:
    void Start() override;
};

/// A heart that fades away when its chance is lost.
class LifeChance : public Component {
public:
    static constexpr float FadeTime = 0.5f;
    /// Without one the object simply goes.
    Ref<Image> heart;

    void Lose();
};

/// Loops one animation of its skeleton, to look at it.
class SkeletonPreview : public Component {
public:
    Ref<SkeletonView> skeletonView;
    std::string begin;

protected:
    void Start() override;
};

/// The story's lose box. Nothing in the game opens it.
class LoseBox : public BaseBox {
public:
    static inline Ref<LoseBox> instance;
    Ref<Button> homeBtn, retryBtn;

    static Ref<LoseBox> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);
    void OnShow() {}
    void CloseScene();
    void Retry();

protected:
    void OnCreate() override;
};

/// The chapter's small menu on the screen stack. Nothing pushes it.
class StoryLevelMenu : public BaseUI {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.2f;

protected:
    void OnEnable() override;
};

void RegisterStoryEffects();

} // namespace velmora
