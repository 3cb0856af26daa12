/*
 * Plays music through one speaker and short sounds through another, with the clip drawn at random
 * from those listed under a name. At creation the rows of Serializers are turned into two maps
 * keyed by enum value, so the table must be filled by then. Playing looks only at the maps, so a
 * later edit of the table has no effect on its own.
 */
#include "foundations/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "foundations/collections/CollectionUltility.h"
#include "foundations/helpers/EnumNames.h"
#include "foundations/saves/GameData.h"

#include <charconv>
#include <stdexcept>

namespace velmora::GameTool {
namespace {

constexpr EnumNames<eMusicName, 4> MusicNames{{"None", "SplMusic", "Lobby", "Battle"}};
constexpr EnumNames<eSoundName, 2> SoundNames{{"None", "ButtonClick"}};

/// A name, or a number taken as the value itself.
template <class Enum, std::size_t Count>
Enum Parse(const EnumNames<Enum, Count>& names, const std::string& key)
{
    if (const auto named = names.Find(key)) {
        return *named;
    }
    int number = 0;
    const auto* end = key.data() + key.size();
    // The whole key must be a number: "2" gives Lobby for music, while "2x" stops short of the end
    // and is refused. The number is not checked against the enum's values.
    if (const auto [rest, error] = std::from_chars(key.data(), end, number); error == std::errc{} && rest == end) {
        return static_cast<Enum>(number);
    }
    throw std::invalid_argument("The audio table names no sound \"" + key + "\"");
}

template <class Enum, class Rows>
void Fill(std::map<Enum, TrackAudio>& tracks, const Rows& rows, const auto& names)
{
    for (const auto& row : rows) {
        // Rows are compared after parsing, so "Lobby" and "2" count as the same music and the
        // second of them throws.
        if (!tracks.emplace(Parse(names, row.key), row.track).second) {
            throw std::invalid_argument("The audio table lists \"" + row.key + "\" twice");
        }
    }
}

template <class Enum>
AudioClip Pick(const std::map<Enum, TrackAudio>& tracks, Enum name)
{
    return CollectionUltility::GetRandom(tracks.at(name).listAudio);
}

} // namespace

void AudioManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    UpdateKey();
}

void AudioManager::OnAwake()
{
    throw std::logic_error("AudioManager::OnAwake is not implemented");
}

void AudioManager::UpdateKey()
{
    Fill(MusicTracks, Serializers.musicTracksSerializers, MusicNames);
    Fill(SoundTracks, Serializers.soundTracksSerializers, SoundNames);
}

void AudioManager::PlayMusic(eMusicName filename)
{
    musicSpeaker->clip = GetAudioClip(filename);
    musicSpeaker->Play();
}

void AudioManager::Shot(eSoundName filename, float volume)
{
    soundSpeaker->PlayOneShot(GetAudioClip(filename), volume);
}

void AudioManager::Fade(float volume, float duration)
{
    // Otherwise two tweens would write the same speaker's volume at once.
    fade.Kill();
    // The lambdas hold the speaker through this copy, and so do not depend on the manager itself.
    const Ref<AudioSource> speaker = musicSpeaker;
    fade = TweenProperty(
        speaker, [speaker] { return speaker->Volume(); }, [speaker](float value) { speaker->SetVolume(value); }, volume,
        duration);
}

void AudioManager::PauseMusic()
{
    musicSpeaker->Pause();
}

void AudioManager::ResumeMusic()
{
    musicSpeaker->UnPause();
}

void AudioManager::StopMusic()
{
    musicSpeaker->Stop();
}

void AudioManager::StopSFX()
{
    soundSpeaker->Stop();
}

AudioClip AudioManager::GetAudioClip(eMusicName s) const
{
    return Pick(MusicTracks, s);
}

AudioClip AudioManager::GetAudioClip(eSoundName s) const
{
    return Pick(SoundTracks, s);
}

void AudioManager::Mute(bool value)
{
    // Without a GameData instance the call does nothing.
    if (const auto data = GameData::Instance()) {
        data->SetMuteAll(value);
    }
}

} // namespace velmora::GameTool
