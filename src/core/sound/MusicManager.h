#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <vector>

namespace velmora {

class AudioSource;

/// Plays the music and every sound of the game through three sources, each behind one of the player's switches: music
/// ("ONOFF_MUSIC") and sound ("ONOFF_SOUND"), which covers the effects and the interface.
///
/// There is one for the whole run, made by a start-up hook on an object that outlives every scene.
class MusicManager : public Component {
public:
    enum class SourceAudio { Music = 0, Effect = 1, UI = 2 };
    /// The repeat-limited one-shots.
    enum class NameMusic { None = 0, Fly = 1, FlyOut = 2, Idle = 3, Beep = 4 };

    struct MusicData {
        NameMusic name = NameMusic::None;
        /// The shortest time between two plays under this name, in seconds of game time.
        float spaceDelayTime = 0;
        float timmer = 0;
        bool isActiving = false;
        AudioClip audioClip;
    };

    static constexpr float MusicOnVolume = 0.7f;
    static constexpr char MASTER_KEY[] = "MASTER_KEY";
    static constexpr char MUSIC_KEY[] = "MUSIC_KEY";
    static constexpr char SOUND_KEY[] = "SOUND_KEY";

    static inline Ref<MusicManager> Instance;

    /// Builds the manager and its three sources under `parent`.
    static Ref<MusicManager> Create(SceneObject& parent);
    /// Makes the one of the run on an object of its own, once, and sets its volumes.
    static void CreateForRun();

    std::map<NameMusic, MusicData> clips;
    Ref<AudioSource> effectSource;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundUISource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    /// Between starting a tune with `PlayMusic` and hearing it.
    float delayTime = 0.5f;

    AudioClip winMusic{"win"};
    AudioClip HomeSceneBGMusic{"music-home"};
    AudioClip LoadingSceneBGMusic{"music-home"};
    AudioClip GameplayBGMusic{"music-home"};
    AudioClip clickSound{"click"};
    AudioClip clickSound2{"click-2"};
    AudioClip clickSound3{"click-3"};
    AudioClip pigBankCoinAppear{"pig-bank-coin-appear"};
    AudioClip coinEffectMove{"coin-effect-move"};
    AudioClip uiSoftToggle{"ui-soft-toggle"};
    AudioClip pieceDone{"piece-done"};
    AudioClip FunnyGamePlayMusic{"music-cheerful"};
    AudioClip SadGamePlayMusic{"music-sad"};
    AudioClip NoelPlayMusic{"music-christmas"};
    AudioClip CorrectDragMusic{"correct-drag"};
    AudioClip WrongtDragMusic{"wrong-drag"};
    AudioClip DonePieceMusic{"done-piece"};
    AudioClip DonStoryMusic{"done-story"};

    /// Sets the music and effect volumes from the switches.
    void Init();

    /// 1 when the switch is on, else 0.
    static float MusicVolume();
    static float SoundVolume();
    static float MasterVolume();
    /// The player's switches, as stored.
    static bool MusicSwitch();
    static bool SoundSwitch();
    /// What a change of a switch does to the sources at once. The profile's setters call them.
    void ApplyMusicSwitch(bool on);
    void ApplySoundSwitch(bool on);

    void PauseBGMusic();
    void ResumeBGMusic();
    void PauseMusic() { PauseBGMusic(); }
    void UnPauseMusic() { ResumeBGMusic(); }
    void StopMusic();
    bool IsMusicPlaying() const;
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    /// Starts the clip on the source from its beginning, when its switch is on.
    void PlaySingle(const AudioClip& clip, SourceAudio source);
    /// Over what plays; the interface source is not served.
    void PlayOneShot(const AudioClip& clip, SourceAudio source);
    void PlayOneShot(const AudioClip& clip, AudioSource& source, float volume);
    /// At most once for each `spaceDelayTime` of the name.
    void PlayOneShot(NameMusic name);
    void PlayOneShot(NameMusic name, const AudioClip& clip);
    void PlayOneShot(NameMusic name, const AudioClip& clip, AudioSource& source);
    void RandomizeSfx(const std::vector<AudioClip>& choices);

    void PlayMusic(const AudioClip& clip);
    void RandomizeMusic(const std::vector<AudioClip>& choices);
    /// Keeps the home tune going when it plays already.
    void PlayHomeSceneBackgroundMusic();
    void PlayLoadingSceneBackgroundMusic();
    void PlayGameplaySceneBackgroundMusic();
    void PlayFunnyGameplaySceneBackgroundMusic();
    void PlaySadGameplaySceneBackgroundMusic();
    void PlayNoelSceneBackgroundMusic();

    void PlayClickSound();
    /// The interface click from the run's manager, when there is one.
    static void Click();
    void PlayClick2Sound();
    void PlayClick3Sound();
    void PlayWrongDragSound();
    void PlayCorrectDragSound();
    void PlayDonePiecesSound();
    void PlayDoneStorySound();
    void PlayPigBankCoinAppearSound();
    void PlayCoinEffectMoveSound();
    void PlayUiSoftToggleSound();
    /// Only when the music switch is on too.
    void PlayWinSound();
    /// At half the interface volume.
    void PlayPieceDoneSound();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    AudioSource& SourceOf(SourceAudio source) const;
    void StartBackground(const AudioClip& clip);
    bool TakeRepeat(NameMusic name);

    AudioClip _currentMusic;
};

/// Starts its scene's tune on its first frame.
class PlayMusic : public Component {
public:
    AudioClip musicClip;

protected:
    void Start() override;
};

/// Plays its clip each time its object becomes active.
class PlayOnAwake : public Component {
public:
    AudioClip audioClip;

protected:
    void OnEnable() override;
};

} // namespace velmora
