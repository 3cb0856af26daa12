#pragma once

#include "platform/AudioOutput.h"
#include "platform/SerialQueue.h"

#include <SDL_thread.h>

#include <memory>

namespace velmora {

class SdlMixer;

/// Passes each call on to a thread of its own, as opening the sound device and decoding both take longer than a frame.
class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(bool enabled);
    ~SdlAudio() override;

    Voice Play(const std::filesystem::path& file, Playback playback) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    void SetSuspended(bool suspended) override;

private:
    void Post(std::function<void(SdlMixer&)> command);

    bool enabled;
    bool started = false;
    Voice lastVoice = 0;
    std::unique_ptr<SdlMixer> mixer;
    /// SDL keeps an error text for each thread that it must be told to free.
    SerialQueue queue{[] { SDL_TLSCleanup(); }};
};

} // namespace velmora
