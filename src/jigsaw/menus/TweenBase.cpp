/*
 * Drives a value by a progress that runs from 0 to 1 in both directions, with the direction passed
 * along to say which way to read it. Update advances the progress and hands it to Progress, which
 * reports it, applies it and restarts repeating tweens. Setup happens on first use, through
 * Initialize, so a tween can be played or set before anything else has touched it. The concrete
 * tweens supply the reading and writing of their property.
 */
#include "jigsaw/menus/TweenBase.h"

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "platform/Log.h"

#include <algorithm>

namespace velmora {

void TweenBase::Initialize()
{
    if (initialized) {
        return;
    }
    // Set before anything is played, because PlayForward and PlayBackward call Initialize again
    // and would otherwise recurse without end.
    initialized = true;
    defaultPlaybackTime = playbackTime;
    if (!curve) {
        curve = AnimationCurve::Linear(0, 0, 1, 1);
    }
    OnInitialized();
    if (playOnAwake) {
        playbackDirection == PlaybackDirection::FORWARD ? PlayForward(true) : PlayBackward(true);
    }
}

void TweenBase::PlayForward(bool resetValue)
{
    Initialize();
    // Turning round without a reset mirrors the progress, so the value does not jump. A backward
    // run at 0.3 stands at 0.7 of the way, and the forward run resumes at 0.7; a finished run at 1
    // gives 0, a fresh start.
    progress = resetValue ? 0 : (progress != 0 ? 1 - progress : 0);
    playbackDirection = PlaybackDirection::FORWARD;
    playing = true;
    Progress(progress, playbackDirection);
}

void TweenBase::PlayBackward(bool resetValue)
{
    Initialize();
    progress = resetValue ? 0 : (progress != 0 ? 1 - progress : 0);
    playbackDirection = PlaybackDirection::BACKWARD;
    playing = true;
    Progress(progress, playbackDirection);
}

void TweenBase::Toggle(bool reset)
{
    playbackDirection == PlaybackDirection::FORWARD ? PlayBackward(reset) : PlayForward(reset);
}

void TweenBase::StopTween(bool reset)
{
    playing = false;
    if (reset) {
        Initialize();
        OnReset();
    }
}

void TweenBase::Progress(float value, PlaybackDirection direction)
{
    Initialize();
    progress = value;
    // Listeners get the position between the two ends, not the time run: a backward run at 0.25
    // reports 0.75.
    onProgress(direction == PlaybackDirection::BACKWARD ? 1 - value : value);
    Apply(value, direction);
    if (value < 1) {
        return;
    }
    // Repeating comes after Apply, where Eased clears playing at the end of a run; the restart
    // sets it again. The restart calls Progress with 0, so the nesting ends there.
    if (repeat == RepeatType::PING_PONG) {
        Toggle(true);
    } else if (repeat == RepeatType::ZERO_TO_ONE) {
        direction == PlaybackDirection::BACKWARD ? PlayBackward(true) : PlayForward(true);
    }
}

void TweenBase::Update()
{
    if (!playing) {
        return;
    }
    const float step = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Half a second of playback and a step of 0.02 add 0.04. A playback time of zero or less goes
    // straight to the end and avoids the division.
    const float next = playbackTime > 0 ? std::clamp(progress + step / playbackTime, 0.0f, 1.0f) : 1.0f;
    Progress(next, playbackDirection);
}

float TweenBase::Eased(float value, bool clamped)
{
    float c = curve->Evaluate(std::min(value, 1.0f));
    // This is where a run ends: without this call at a value of 1, playing stays set and Update
    // goes on.
    if (value >= 1) {
        playing = false;
    }
    return clamped ? Clamp01(c) : c;
}

float Graphics::Alpha() const
{
    // A canvas group takes precedence over the graphic, in reading as in writing; with neither,
    // the alpha reads as 0.
    if (canvasGroup) {
        return canvasGroup->Alpha();
    }
    return uiGraphics ? uiGraphics->Alpha() : 0;
}

void Graphics::SetAlpha(float alpha) const
{
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    } else if (uiGraphics) {
        uiGraphics->SetAlpha(alpha);
    }
}

Color Graphics::GetColor() const
{
    return uiGraphics ? uiGraphics->GetColor() : Color::Clear();
}

void Graphics::SetColor(Color color, bool changeAlpha) const
{
    if (uiGraphics) {
        // Without changeAlpha the graphic keeps its present alpha, so a colour tween can run
        // beside an alpha tween.
        uiGraphics->SetColor(changeAlpha ? color : color.WithAlpha(uiGraphics->Alpha()));
    }
}

std::vector<Graphics> ParseGraphics(const SceneObject& object, bool propagate)
{
    // The object's own entry comes first, before those below it, and is added even if it holds
    // neither component. The result is therefore never empty.
    std::vector<Graphics> found{{object.Get<CanvasGroup>(), object.Get<Graphic>()}};
    if (propagate) {
        for (const auto& child : object.Children()) {
            auto below = ParseGraphics(*child, true);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

namespace {

std::vector<Graphics> DoParse(const SceneObject& own, const std::vector<Ref<SceneObject>>& customObjects,
                              bool propagate)
{
    // Without custom objects only the tween's own object is taken; propagate matters for custom
    // objects alone.
    if (customObjects.empty()) {
        return ParseGraphics(own, false);
    }
    std::vector<Graphics> found;
    for (const auto& object : customObjects) {
        if (object) {
            auto more = ParseGraphics(*object, propagate);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

} // namespace

std::optional<float> AlphaTween::Read()
{
    // Set writes to the list gathered here, so it changes nothing until Read has run. The starting
    // value comes from the first entry, and there is none only when all custom objects are null.
    graphics = DoParse(Object(), customObjects, propagate);
    return graphics.empty() ? std::nullopt : std::optional(graphics.front().Alpha());
}

void AlphaTween::Set(float value)
{
    for (const auto& entry : graphics) {
        entry.SetAlpha(value);
    }
}

std::optional<Color> ColorTween::Read()
{
    graphics = DoParse(Object(), customObjects, propagate);
    return graphics.empty() ? std::nullopt : std::optional(graphics.front().GetColor());
}

void ColorTween::Set(Color value)
{
    onColorUpdate(value);
    for (const auto& entry : graphics) {
        entry.SetColor(value, changeAlpha);
    }
}

void PositionTween::Set(Vec2 value)
{
    if (local) {
        Object().SetAnchoredPosition(value);
    } else {
        Object().SetWorldPosition(value);
    }
}

std::optional<Vec2> PositionTween::Read()
{
    return local ? Object().AnchoredPosition() : Object().WorldPosition();
}

void RotationTween::PlayForward(bool resetValue)
{
    // Ends of opposite sign are brought to the same side of zero, so the turn does not pass
    // through it. From -30 to 90 becomes -30 to -270, which is the same final angle. With ends
    // less than a full turn from zero, the signs then agree and playing again shifts nothing.
    if (from < 0 && to > 0) {
        to -= 360;
    } else if (from > 0 && to < 0) {
        from -= 360;
    }
    TweenBase::PlayForward(resetValue);
}

void RotationTween::Set(float value)
{
    Object().SetRotation(value);
}

void ScaleTween::Set(Vec2 value)
{
    Object().SetScale(value);
}

void SizeTween::Set(Vec2 value)
{
    Object().SetSize(value);
}

void VolumeTween::Set(float value)
{
    if (!audioSource) {
        // Stopping the tween keeps the warning from being repeated on later frames.
        StopTween(false);
        Log::Warning("AudioSource is missing {}", Object().Name());
        return;
    }
    audioSource->SetVolume(value);
}

std::optional<float> VolumeTween::Read()
{
    // The source is looked up on the tween's own object if none was assigned, and kept for Set.
    if (!audioSource) {
        audioSource = Object().Get<AudioSource>();
    }
    return audioSource ? std::optional(audioSource->Volume()) : std::nullopt;
}

} // namespace velmora
