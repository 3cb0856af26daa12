#pragma once

#include "engine/Maths.h"
#include "engine/animation/Ease.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace velmora {

class AudioSource;
class CanvasGroup;
class Graphic;

enum class PlaybackDirection { FORWARD, BACKWARD };
enum class RepeatType { NONE, ZERO_TO_ONE, PING_PONG };

/// The jigsaw screens' own tweens: one property of their object, from `from` to `to` along a curve, either way, once,
/// over and over, or to and fro. A tween may be played before its object has woken.
class TweenBase : public Component {
public:
    PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
    /// Linear when not set.
    std::optional<AnimationCurve> curve;
    bool unscaledTime = false;
    float playbackTime = 0.3f;
    bool playOnAwake = false;
    RepeatType repeat = RepeatType::NONE;
    /// The place along the forward way, at every step.
    Event<float> onProgress;

    /// The progress of the current run, from the start of its direction.
    float Value() const { return progress; }
    float DefaultPlaybackTime() const { return defaultPlaybackTime; }
    bool IsPlaying() const { return playing; }
    bool Initialized() const { return initialized; }

    void Initialize();
    /// Without `resetValue` a run that was stopped part way goes on from the same place.
    virtual void PlayForward(bool resetValue);
    virtual void PlayBackward(bool resetValue);
    void Toggle(bool reset);
    /// With `reset` the property goes back to its start.
    void StopTween(bool reset);
    void ResetPlaybackTime() { playbackTime = defaultPlaybackTime; }
    /// Shows a progress in the current direction, raising nothing.
    void AtProgress(float value) { Apply(value, playbackDirection); }
    void Progress(float value, PlaybackDirection direction);

protected:
    void OnCreate() override { Initialize(); }
    void Update() override;

    virtual void OnReset() = 0;
    virtual void OnInitialized() = 0;
    virtual void Apply(float value, PlaybackDirection direction) = 0;

    /// The curve at `value`; at the end the tween stops.
    float Eased(float value, bool clamped = true);

private:
    float progress = 0;
    float defaultPlaybackTime = 0;
    bool playing = false;
    bool initialized = false;
};

/// A tween between two values of one type, which a subclass reads and writes.
template <class T>
class TypedTween : public TweenBase {
public:
    T from{};
    T to{};

    const T& CurrentValue() const { return current; }

protected:
    virtual void Set(T value) = 0;
    /// The property as it stands, read when the tween is first used.
    virtual std::optional<T> Read() { return std::nullopt; }
    virtual bool Overshoots() const { return false; }

    void OnReset() override { Store(from); }
    void OnInitialized() override
    {
        if (auto value = Read()) {
            current = *value;
        }
    }
    void Apply(float value, PlaybackDirection direction) override
    {
        const bool forward = direction == PlaybackDirection::FORWARD;
        const T& start = forward ? from : to;
        const T& end = forward ? to : from;
        const float c = Eased(value, !Overshoots());
        Store(start + (end - start) * c);
    }
    void Store(T value)
    {
        current = value;
        Set(value);
    }

private:
    T current{};
};

/// What an alpha or a colour tween reaches on one object.
struct Graphics {
    Ref<CanvasGroup> canvasGroup;
    Ref<Graphic> uiGraphics;

    float Alpha() const;
    void SetAlpha(float alpha) const;
    Color GetColor() const;
    void SetColor(Color color, bool changeAlpha) const;
};

/// The graphics of an object and, with `propagate`, of all below it, depth first.
std::vector<Graphics> ParseGraphics(const SceneObject& object, bool propagate);

class AlphaTween : public TypedTween<float> {
public:
    /// Empty: its own object.
    std::vector<Ref<SceneObject>> customObjects;
    bool propagate = false;

    AlphaTween() { to = 1; }

protected:
    void Set(float value) override;
    std::optional<float> Read() override;

private:
    std::vector<Graphics> graphics;
};

class ColorTween : public TypedTween<Color> {
public:
    std::vector<Ref<SceneObject>> customObjects;
    bool propagate = false;
    bool changeAlpha = true;
    Event<Color> onColorUpdate;

    ColorTween() { from = to = Color::White(); }

protected:
    void Set(Color value) override;
    std::optional<Color> Read() override;

private:
    std::vector<Graphics> graphics;
};

/// The anchored position of its object, or with `local` off its place in the world.
class PositionTween : public TypedTween<Vec2> {
public:
    bool local = true;

    void FromCurrentPosition() { from = Object().AnchoredPosition(); }

protected:
    void Set(Vec2 value) override;
    std::optional<Vec2> Read() override;
};

/// Degrees about the object's middle.
class RotationTween : public TypedTween<float> {
public:
    void PlayForward(bool resetValue) override;

protected:
    void Set(float value) override;
};

/// A curve that overshoots makes the scale overshoot too.
class ScaleTween : public TypedTween<Vec2> {
public:
    ScaleTween() { from = to = {1, 1}; }

protected:
    void Set(Vec2 value) override;
    bool Overshoots() const override { return true; }
};

class SizeTween : public TypedTween<Vec2> {
protected:
    void Set(Vec2 value) override;
};

/// Moves nothing but its event.
class ValueTween : public TypedTween<float> {
public:
    Event<float> onValue;

    ValueTween() { to = 1; }

protected:
    void Set(float value) override { onValue(value); }
    void OnReset() override { Store(0); }
};

class VolumeTween : public TypedTween<float> {
public:
    Ref<AudioSource> audioSource;

    VolumeTween() { to = 1; }

protected:
    void Set(float value) override;
    std::optional<float> Read() override;
};

} // namespace velmora
