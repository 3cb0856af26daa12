#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "platform/AudioOutput.h"

#include <vector>

namespace velmora {

class AudioMixer;

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it stops running. What is
/// playing is reckoned by the frame's unscaled time, so it is the same with and without a sound device.
class AudioSource : public Component {
public:
    /// These take effect at the next play.
    AudioClip clip;
    bool loop = false;
    float pitch = 1;
    bool playOnAwake = false;
    std::shared_ptr<AudioMixer> mixer;

    float Volume() const { return volume; }
    /// From 0 to 1; it also changes what is playing.
    void SetVolume(float value);

    /// Starts `clip` from its beginning, in place of the clip that was playing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// These three take the one-shots with them.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    /// Also during a delay; not while paused.
    bool IsPlaying() const;

    /// Raised whenever any source starts a sound, with the volume it starts at.
    static Event<const AudioClip&, float>& OnPlayed();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        AudioClip clip;
        AudioOutput::Playback playback;
        bool isOneShot = false;
        float delay = 0;
        float secondsLeft = 0;
        bool paused = false;
        /// 0 until it has begun.
        AudioOutput::Voice voice = 0;
    };

    void Add(Sound sound);
    void Begin(Sound& sound);
    void SetPaused(bool paused);
    void ApplyGain();

    std::vector<Sound> sounds;
    float volume = 1;
    float gain = 1;
};

} // namespace velmora
