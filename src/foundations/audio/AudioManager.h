#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "foundations/singletons/SingletonBehaviour.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {
class AudioSource;
}

namespace velmora::GameTool {

enum class eMusicName { None = 0, SplMusic = 1, Lobby = 2, Battle = 3 };
enum class eSoundName { None = 0, ButtonClick = 1 };

struct TrackAudio {
    std::vector<AudioClip> listAudio;
};

/// One row of the table: the name of an `eMusicName` or `eSoundName`, or its number, and its clips.
struct SerializerMusic {
    std::string key;
    TrackAudio track;
};

struct SerializerSound {
    std::string key;
    TrackAudio track;
};

struct AudioTable {
    std::vector<SerializerMusic> musicTracksSerializers;
    std::vector<SerializerSound> soundTracksSerializers;
};

/// The template framework's music and sounds by name, each name a list of clips of which one plays at random. The
/// game's own sound goes through its `MusicManager`, which follows the player's switches; this one does not.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    Ref<AudioSource> musicSpeaker;
    Ref<AudioSource> soundSpeaker;
    AudioTable Serializers;

    void PlayMusic(eMusicName filename);
    /// Over whatever plays; `volume` scales the speaker's.
    void Shot(eSoundName filename, float volume);
    /// Stops a fade that runs where it stands, and fades the music to `volume`.
    void Fade(float volume, float duration);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    void StopSFX();
    /// Throws for a name without a row, or a row without clips.
    AudioClip GetAudioClip(eMusicName s) const;
    AudioClip GetAudioClip(eSoundName s) const;
    /// Only stores the setting.
    void Mute(bool value);
    /// Reads the table, as at creation. A row that names nothing, or a name twice, ends the reading there, and throws.
    void UpdateKey();

protected:
    void OnCreate() override;
    void OnAwake() override;

private:
    std::map<eMusicName, TrackAudio> MusicTracks;
    std::map<eSoundName, TrackAudio> SoundTracks;
    Tween fade;
};

} // namespace velmora::GameTool
