#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace velmora {

/// Plays Ogg Vorbis files. No call waits for decoding or for the sound device, and without one all are accepted in
/// silence. Calls about a voice that has ended do nothing.
class AudioOutput {
public:
    using Voice = std::uint64_t;

    struct Playback {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    virtual ~AudioOutput() = default;

    virtual Voice Play(const std::filesystem::path& file, Playback playback) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice, while the game is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

/// The length in seconds of an Ogg Vorbis file, read without decoding it; nothing for any other file.
std::optional<double> SoundLength(const std::filesystem::path& file);

} // namespace velmora
