/*
 * Plays voices through SDL_mixer, streaming a long clip through its one music player and putting
 * decoded samples on numbered channels. Play picks the way, records the voice in tracks and starts
 * the sound; later calls look the voice up there and do nothing when it is absent. A track's index
 * is its mixer channel, with the stream after the last one. A track is held while it is paused
 * itself or the whole mixer is suspended.
 */
#include "platform/linux/SdlMixer.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr int SampleRate = 44'100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr double LongClipSeconds = 10;
// This bound also keeps the resampling step above zero, without which the loop in AtPitch would
// not end.
constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 4;

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The mixer has no pitch, so a sound is resampled to play faster or slower.
std::shared_ptr<Mix_Chunk> AtPitch(const Mix_Chunk& sound, float pitch)
{
    struct Resampled {
        std::vector<Sint16> samples;
        Mix_Chunk chunk{};
    };
    const double step = std::clamp(pitch, LowestPitch, HighestPitch);
    const auto* source = reinterpret_cast<const Sint16*>(sound.abuf);
    // A frame holds one Sint16 for each speaker, so 400 bytes make 100 frames.
    const std::size_t frames = sound.alen / sizeof(Sint16) / Speakers;
    const auto result = std::make_shared<Resampled>();
    // Each output frame blends a frame with the one after it, so the last frame is never a
    // starting point. At pitch 2, 100 frames are read at 0, 2 and so on up to 98, which gives 50.
    for (double position = 0; position + 1 < static_cast<double>(frames); position += step) {
        const Sint16* frame = source + static_cast<std::size_t>(position) * Speakers;
        const double fraction = position - std::floor(position);
        for (int speaker = 0; speaker < Speakers; ++speaker) {
            result->samples.push_back(
                static_cast<Sint16>(std::lerp(frame[speaker], frame[speaker + Speakers], fraction)));
        }
    }
    result->chunk = {.abuf = reinterpret_cast<Uint8*>(result->samples.data()),
                     .alen = static_cast<Uint32>(result->samples.size() * sizeof(Sint16)),
                     .volume = MIX_MAX_VOLUME};
    // The pointer shares ownership of the whole Resampled, so the samples live as long as the
    // chunk is held.
    return {result, &result->chunk};
}

} // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open()
{
    // The final 0 allows no change of format, so AtPitch can read a loaded chunk as 16-bit stereo.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::make_unique<SdlMixer>();
}

SdlMixer::~SdlMixer()
{
    // Playback ends before the samples are released, and both come before the device closes.
    Mix_HaltChannel(-1);
    stream.reset();
    tracks = {};
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlMixer::Play(Voice voice, const std::filesystem::path& file, AudioOutput::Playback playback)
{
    const bool isLong = !decoded.contains(file) && SoundLength(file) > LongClipSeconds;
    bool started = false;
    if (isLong && playback.pitch == 1 && !Mix_PlayingMusic()) {
        started = PlayStreamed(voice, file, playback);
    } else {
        // A long clip gets here when its pitch is changed or the stream is busy. It is decoded for
        // this play alone, while a short one stays in decoded.
        Samples samples = decoded.contains(file) ? decoded[file] : Samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!isLong) {
            decoded[file] = samples;
        }
        started =
            samples && PlayDecoded(voice, playback.pitch == 1 ? samples : AtPitch(*samples, playback.pitch), playback);
    }
    if (!started) {
        Log::Warning("Cannot play {}: {}", file.filename().string(), SDL_GetError());
    }
    // The new track is not paused itself, so this holds it back only while the mixer is suspended.
    SetPaused(voice, false);
}

bool SdlMixer::PlayStreamed(Voice voice, const std::filesystem::path& file, AudioOutput::Playback playback)
{
    stream.reset(Mix_LoadMUS(file.c_str()));
    tracks[Stream] = {.voice = voice};
    SetVolume(voice, playback.volume);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once.
    return stream && Mix_PlayMusic(stream.get(), playback.loop ? -1 : 1) == 0;
}

bool SdlMixer::PlayDecoded(Voice voice, Samples samples, AudioOutput::Playback playback)
{
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        return true; // One more among so many would not be heard.
    }
    // The track must own the samples while the channel plays them, and SetVolume finds the channel
    // through it.
    tracks[channel] = {.voice = voice, .samples = std::move(samples)};
    SetVolume(voice, playback.volume);
    return Mix_PlayChannel(channel, tracks[channel].samples.get(), playback.loop ? -1 : 0) >= 0;
}

std::optional<int> SdlMixer::TrackOf(Voice voice) const
{
    const auto* found = std::ranges::find(tracks, voice, &Track::voice);
    // Voice 0 marks an empty track, so it never finds one.
    return voice == 0 || found == tracks.end() ? std::nullopt : std::optional(static_cast<int>(found - tracks.begin()));
}

void SdlMixer::SetVolume(Voice voice, float volume)
{
    if (const auto track = TrackOf(voice)) {
        *track == Stream ? Mix_VolumeMusic(MixerVolume(volume)) : Mix_Volume(*track, MixerVolume(volume));
    }
}

void SdlMixer::SetPaused(Voice voice, bool paused)
{
    if (const auto track = TrackOf(voice)) {
        tracks[*track].paused = paused;
        ApplyPause(*track);
    }
}

void SdlMixer::Stop(Voice voice)
{
    if (const auto track = TrackOf(voice)) {
        *track == Stream ? Mix_HaltMusic() : Mix_HaltChannel(*track);
        tracks[*track] = {};
    }
}

void SdlMixer::SetSuspended(bool on)
{
    suspended = on;
    for (int track = 0; track <= Stream; ++track) {
        ApplyPause(track);
    }
}

void SdlMixer::ApplyPause(int track)
{
    const bool held = suspended || tracks[track].paused;
    if (track == Stream) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(track) : Mix_Resume(track);
    }
}

} // namespace velmora
