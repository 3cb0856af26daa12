/*
 * Plays short sounds by name through one current service and holds back repeats that come too
 * soon. `PlaySfx` looks the name up, picks a clip and notes how long it lasts; `Update` counts
 * that time down and forgets the sound once it is over.
 */
#include "jigsaw/services/AudioService.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "jigsaw/services/DataHandler.h"
#include "platform/Log.h"

#include <algorithm>

namespace velmora {
namespace {

Ref<AudioService>& Current()
{
    static Ref<AudioService> current;
    return current;
}

} // namespace

const AudioClip* SerializedAudioData::GetClip(int clipIndex) const
{
    // Any index but -1 goes through `at`, so one outside the list throws `std::out_of_range`.
    if (clipIndex != -1) {
        return &clips.at(clipIndex);
    }
    return clips.empty() ? nullptr : &clips[Random::Shared().Range(0, int(clips.size()))];
}

const SerializedAudioData* AudioRepository::GetByName(std::string_view name) const
{
    // The result points into `data` and is good only until that list changes.
    const auto found = std::ranges::find(data, name, &SerializedAudioData::id);
    return found == data.end() ? nullptr : &*found;
}

AudioRepository AudioRepository::BuiltIn()
{
    return {{{.id = "menu-click", .clips = {AudioClip("menu-click")}},
             {.id = "menu-back", .clips = {AudioClip("menu-back")}}}};
}

Ref<AudioService> AudioService::Instance()
{
    return Current();
}

void AudioService::OnCreate()
{
    // A second service takes its whole object with it and leaves the current one in place.
    if (Current() && Current().Get() != this) {
        Object().DestroyNow();
        return;
    }
    Current() = this;
    audioSource = Object().GetOrAdd<AudioSource>();
    if (!mixer) {
        mixer = std::make_shared<AudioMixer>();
    }
    audioSource->mixer = mixer;
}

void AudioService::SetMasterVolume(float value)
{
    if (const auto service = Current(); service && service->mixer) {
        // 1 gives 0 decibels, 0 gives `SilentDecibels`, and 0.75 a quarter of it.
        service->mixer->SetFloat("MasterVolume", std::clamp(1 - value, 0.0f, 1.0f) * AudioMixer::SilentDecibels);
    }
}

void AudioService::PlaySfx(std::string_view name, float volume, int clipIndex)
{
    PlaySfx(name, audioSource.Get(), volume, clipIndex);
}

void AudioService::PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex)
{
    if (!source) {
        Log::Warning("AudioService have no audio source attached.");
        return;
    }
    const auto handler = DataHandler::Instance();
    const SerializedAudioData* sound = (handler ? handler->audioRepository : repository).GetByName(name);
    if (!sound) {
        Log::Warning("No audio data with name: {}", name);
        return;
    }
    const AudioClip* clip = sound->GetClip(clipIndex);
    if (!clip) {
        return;
    }
    if (const auto playing = currentlyPlayed.find(name); playing != currentlyPlayed.end()) {
        // With a sound of 1 second and a threshold of 0.2, a repeat after 0.1 seconds is dropped;
        // one after 0.5 plays and starts the count anew. Sounds are counted by name, whatever
        // source they play through.
        if (playing->second.Progress() <= sound->repeatThreshold) {
            return;
        }
        playing->second.durationLeft = playing->second.duration;
    } else {
        const float length = clip->Length();
        currentlyPlayed.emplace(std::string(name), CachedAudioData{length, length});
    }
    source->PlayOneShot(*clip, volume);
}

void AudioService::Update()
{
    const float step = Time::Delta();
    for (auto entry = currentlyPlayed.begin(); entry != currentlyPlayed.end();) {
        entry->second.durationLeft -= step;
        // `erase` returns the next entry, which keeps the loop valid while it removes.
        entry = entry->second.durationLeft <= 0 ? currentlyPlayed.erase(entry) : std::next(entry);
    }
}

} // namespace velmora
