#pragma once

#include "platform/AudioOutput.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

namespace velmora {

/// The open sound device. One long clip at a time is streamed; short ones are decoded once and kept.
class SdlMixer {
public:
    using Voice = AudioOutput::Voice;

    /// Null when there is no sound device.
    static std::unique_ptr<SdlMixer> Open();
    ~SdlMixer();

    void Play(Voice voice, const std::filesystem::path& file, AudioOutput::Playback playback);
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);
    void SetSuspended(bool on);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    static constexpr int ChannelCount = 32;
    /// The stream's place among the tracks, after the mixer's channels.
    static constexpr int Stream = ChannelCount;

    struct Track {
        Voice voice = 0;
        bool paused = false;
        Samples samples;
    };

    bool PlayStreamed(Voice voice, const std::filesystem::path& file, AudioOutput::Playback playback);
    bool PlayDecoded(Voice voice, Samples samples, AudioOutput::Playback playback);
    std::optional<int> TrackOf(Voice voice) const;
    void ApplyPause(int track);

    std::array<Track, ChannelCount + 1> tracks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, Samples> decoded;
    bool suspended = false;
};

} // namespace velmora
