#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class AudioMixer;
class AudioSource;

/// One named sound of the jigsaw screens, with its variants.
struct SerializedAudioData {
    std::string id;
    /// The share of the sound that must have been heard before it may start again.
    float repeatThreshold = 0.2f;
    std::vector<AudioClip> clips;

    /// -1 for one at random; none when there are no clips.
    const AudioClip* GetClip(int clipIndex) const;
};

struct AudioRepository {
    std::vector<SerializedAudioData> data;

    const SerializedAudioData* GetByName(std::string_view name) const;
    /// The menu sounds that ship with the game.
    static AudioRepository BuiltIn();
};

/// Plays the jigsaw screens' short sounds, so that quick taps do not pile the same sound up.
class AudioService : public Component {
public:
    /// Used when the scene has no `DataHandler`.
    AudioRepository repository = AudioRepository::BuiltIn();
    /// What the sounds play through; its "MasterVolume" is in decibels.
    std::shared_ptr<AudioMixer> mixer;

    /// The one in the scene, or null.
    static Ref<AudioService> Instance();
    /// From 0, silent, to 1, full; beyond either end it stays at that end. Nothing happens without a service.
    static void SetMasterVolume(float value);

    void PlaySfx(std::string_view name, float volume, int clipIndex);
    void PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex);

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct CachedAudioData {
        float duration = 0;
        float durationLeft = 0;

        float Progress() const { return duration > 0 ? (duration - durationLeft) / duration : 1; }
    };

    Ref<AudioSource> audioSource;
    std::map<std::string, CachedAudioData, std::less<>> currentlyPlayed;
};

} // namespace velmora
