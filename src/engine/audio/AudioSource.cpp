/*
 * Plays a source's main clip and its one-shots on the device's audio output and counts down what
 * is left of each. Requests go through `Add`, which drops what cannot be heard, and `Begin` starts
 * the voice, either at once or from `Update` when the delay is over. A voice's volume is the
 * sound's own times `gain`, which combines the source's volume with the mixer's.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Maths.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float LowestPitch = 0.01f;

AudioOutput& Output()
{
    return Device::Current().GetAudio();
}

} // namespace

Event<const AudioClip&, float>& AudioSource::OnPlayed()
{
    // One event shared by all sources.
    static Event<const AudioClip&, float> played;
    return played;
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    ApplyGain();
}

void AudioSource::PlayDelayed(float seconds)
{
    // Finds the main clip, playing or still delayed. Removing it keeps at most one in the list,
    // while one-shots play on.
    if (const auto former = std::ranges::find(sounds, false, &Sound::isOneShot); former != sounds.end()) {
        Output().Stop(former->voice);
        sounds.erase(former);
    }
    Add({.clip = clip, .playback = {.pitch = pitch, .loop = loop}, .delay = seconds});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale)
{
    Add({.clip = shot, .playback = {.volume = volumeScale, .pitch = pitch}, .isOneShot = true});
}

void AudioSource::Stop()
{
    for (const auto& sound : std::exchange(sounds, {})) {
        Output().Stop(sound.voice);
    }
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(sounds, [](const Sound& sound) { return !sound.paused; });
}

void AudioSource::OnEnable()
{
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Update()
{
    if (sounds.empty() || Engine::IsInBackground()) {
        return;
    }
    ApplyGain();
    // A sound without a voice uses up its delay first, and only then its length.
    for (auto& sound : sounds) {
        if (!sound.paused) {
            (sound.voice ? sound.secondsLeft : sound.delay) -= Time::UnscaledDelta();
        }
    }
    // Looping sounds stay until they are stopped or replaced. Erasing comes before the search
    // below, as it would invalidate the iterator.
    std::erase_if(sounds, [](const Sound& sound) { return !sound.playback.loop && sound.secondsLeft <= 0; });
    // Only the clip can be delayed, so there is at most one.
    const auto due = std::ranges::find_if(sounds, [](const Sound& sound) { return !sound.voice && sound.delay <= 0; });
    if (due != sounds.end()) {
        // Comes last, since a listener may empty `sounds` and leave `due` dangling.
        Begin(*due);
    }
}

void AudioSource::Add(Sound sound)
{
    // A clip of 2 seconds at pitch 0.5 lasts 4. The lower bound keeps a pitch of zero or less out
    // of the division.
    sound.secondsLeft = sound.clip.Length() / std::max(sound.playback.pitch, LowestPitch);
    if (sound.secondsLeft <= 0 || !IsEnabled() || !Object().IsActive()) {
        return;
    }
    // `Update` skips this while nothing plays, so `gain` may be out of date by now.
    ApplyGain();
    if (auto& added = sounds.emplace_back(std::move(sound)); added.delay <= 0) {
        Begin(added);
    }
}

void AudioSource::Begin(Sound& sound)
{
    // A copy, so that the stored volume stays free of `gain` and `ApplyGain` can multiply it
    // afresh.
    auto playback = sound.playback;
    playback.volume *= gain;
    // The voice is stored before listeners hear of it, so that one who stops the source stops this
    // sound too.
    sound.voice = Output().Play(sound.clip.File(), playback);
    // A copy, as a listener may stop this source.
    OnPlayed()(AudioClip(sound.clip), playback.volume);
}

void AudioSource::SetPaused(bool paused)
{
    for (auto& sound : sounds) {
        sound.paused = paused;
        Output().SetPaused(sound.voice, paused);
    }
}

void AudioSource::ApplyGain()
{
    const float wanted = volume * (mixer ? mixer->Gain() : 1);
    // Voices are told only when the gain changes. A volume of 0.5 under a mixer at -20 decibels, a
    // gain of 0.1, gives 0.05.
    if (std::exchange(gain, wanted) != wanted) {
        for (const auto& sound : sounds) {
            Output().SetVolume(sound.voice, sound.playback.volume * gain);
        }
    }
}

} // namespace velmora
