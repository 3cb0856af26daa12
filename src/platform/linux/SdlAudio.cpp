/*
 * Turns each sound call into a command that a queue runs on the mixer, so the caller does not wait
 * for the device or for decoding. Sound starts with the first command rather than in the
 * constructor, and if SDL refuses, later calls do nothing.
 */
#include "platform/linux/SdlAudio.h"

#include "platform/Log.h"
#include "platform/linux/SdlMixer.h"

#include <SDL.h>

namespace velmora {

SdlAudio::SdlAudio(bool enabled) : enabled(enabled) {}

SdlAudio::~SdlAudio()
{
    queue.Flush();
    // The mixer goes after the queued commands that use it, and before the SDL subsystem it plays
    // through.
    mixer.reset();
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Post(std::function<void(SdlMixer&)> command)
{
    if (enabled && !started) {
        // SDL's subsystems may be started from the main thread only.
        enabled = started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started) {
            Log::Warning("Playing without sound: {}", SDL_GetError());
            return;
        }
        // Posted ahead of the first command, which needs the mixer. If none could be opened,
        // commands are dropped one by one.
        queue.Post([this] { mixer = SdlMixer::Open(); });
    }
    if (enabled) {
        queue.Post([this, command = std::move(command)] {
            if (mixer) {
                command(*mixer);
            }
        });
    }
}

AudioOutput::Voice SdlAudio::Play(const std::filesystem::path& file, Playback playback)
{
    // Numbered here, so the caller has a voice to name in later calls before the file is opened,
    // and gets one even without sound.
    const Voice voice = ++lastVoice;
    Post([=](SdlMixer& target) { target.Play(voice, file, playback); });
    return voice;
}

void SdlAudio::SetVolume(Voice voice, float volume)
{
    Post([=](SdlMixer& target) { target.SetVolume(voice, volume); });
}

void SdlAudio::SetPaused(Voice voice, bool paused)
{
    Post([=](SdlMixer& target) { target.SetPaused(voice, paused); });
}

void SdlAudio::Stop(Voice voice)
{
    Post([=](SdlMixer& target) { target.Stop(voice); });
}

void SdlAudio::SetSuspended(bool suspended)
{
    Post([=](SdlMixer& target) { target.SetSuspended(suspended); });
}

} // namespace velmora
