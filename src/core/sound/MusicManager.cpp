/*
 * Plays the game's sound through three sources, for music, effects and interface sounds. The
 * player's switches work in two ways: as the volume of the music and effect sources, and as a test
 * in PlaySingle, PlayOneShot and TakeRepeat. The interface source gets no volume from the
 * switches, so its sounds depend on a test before they start. Effects played by name pass through
 * TakeRepeat, whose waits Update runs down. CreateForRun builds the shared manager; Init has to
 * follow Create, since it sets the volumes.
 */
#include "core/sound/MusicManager.h"

#include "core/profile/UseProfile.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

// In seconds, as Update takes the frame time off it. Of three requests for one name at 0, 0.1 and
// 0.25, the first and the last play and the middle one is refused.
constexpr float RepeatSpacing = 0.2f;

Ref<AudioSource> AddSource(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<AudioSource>();
}

} // namespace

Ref<MusicManager> MusicManager::Create(SceneObject& parent)
{
    auto& object = parent.AddChild("MusicManager");
    auto manager = object.Add<MusicManager>();
    manager->musicSource = AddSource(object, "Music");
    manager->musicSource->loop = true;
    manager->effectSource = AddSource(object, "Effect");
    manager->soundUISource = AddSource(object, "UI");
    for (const auto& [name, clip] : {std::pair{NameMusic::Fly, "fly"}, std::pair{NameMusic::FlyOut, "fly-out"},
                                     std::pair{NameMusic::Idle, "idle"}, std::pair{NameMusic::Beep, "beep"}}) {
        manager->clips[name] = {.name = name, .spaceDelayTime = RepeatSpacing, .audioClip = AudioClip(clip)};
    }
    return manager;
}

void MusicManager::CreateForRun()
{
    if (Instance) {
        return;
    }
    auto& root = SceneObject::Stage().AddChild("Audio");
    root.KeepAcrossScenes();
    Create(root);
    // Instance is set in OnCreate, so the root is woken before Init is called through it.
    root.Wake();
    Instance->Init();
}

void MusicManager::OnCreate()
{
    if (!Instance) {
        Instance = this;
    }
}

void MusicManager::OnDestroy()
{
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void MusicManager::Init()
{
    musicSource->SetVolume(MusicSwitch() ? MusicOnVolume : 0);
    effectSource->SetVolume(SoundSwitch() ? 1 : 0);
}

bool MusicManager::MusicSwitch()
{
    return UseProfile::OnMusic();
}

bool MusicManager::SoundSwitch()
{
    return UseProfile::OnSound();
}

float MusicManager::MusicVolume()
{
    return MusicSwitch() ? 1 : 0;
}

float MusicManager::SoundVolume()
{
    return SoundSwitch() ? 1 : 0;
}

float MusicManager::MasterVolume()
{
    return Prefs().GetFloat(MASTER_KEY, 0);
}

// Changes what is heard at once but does not write UseProfile, so the setting that PlaySingle and
// PlayOneShot read has to be stored separately.
void MusicManager::ApplyMusicSwitch(bool on)
{
    musicSource->SetVolume(on ? MusicOnVolume : 0);
}

void MusicManager::ApplySoundSwitch(bool on)
{
    effectSource->SetVolume(on ? 1 : 0);
}

void MusicManager::PauseBGMusic()
{
    musicSource->Pause();
}

void MusicManager::ResumeBGMusic()
{
    musicSource->UnPause();
}

void MusicManager::StopMusic()
{
    musicSource->Stop();
}

bool MusicManager::IsMusicPlaying() const
{
    return musicSource->IsPlaying();
}

void MusicManager::SetMusicVolume(float volume)
{
    musicSource->SetVolume(volume);
}

void MusicManager::SetSoundVolume(float volume)
{
    effectSource->SetVolume(volume);
}

AudioSource& MusicManager::SourceOf(SourceAudio source) const
{
    switch (source) {
    case SourceAudio::Music:
        return *musicSource;
    case SourceAudio::Effect:
        return *effectSource;
    case SourceAudio::UI:
        break;
    }
    return *soundUISource;
}

void MusicManager::PlaySingle(const AudioClip& clip, SourceAudio source)
{
    const bool allowed = source == SourceAudio::Music ? MusicSwitch() : SoundSwitch();
    if (!clip || !allowed) {
        return;
    }
    // The clip is put into the source in place of the one there, so a new sound takes over from
    // the last one on that source.
    auto& output = SourceOf(source);
    output.clip = clip;
    output.Play();
}

void MusicManager::PlayOneShot(const AudioClip& clip, SourceAudio source)
{
    if (!clip || source == SourceAudio::UI) {
        return;
    }
    if (source == SourceAudio::Music ? MusicSwitch() : SoundSwitch()) {
        SourceOf(source).PlayOneShot(clip);
    }
}

void MusicManager::PlayOneShot(const AudioClip& clip, AudioSource& source, float volume)
{
    if (!SoundSwitch()) {
        return;
    }
    source.SetVolume(volume);
    source.clip = clip;
    source.Play();
}

// Claims the wait for a name and tells whether the sound may play. A refused request leaves the
// timer alone, so rapid calls do not push the next sound further off. The wait belongs to the
// name, so the overloads that take a name share it even with different clips or sources. A name
// without an entry in clips is refused, even when the caller brings its own clip.
bool MusicManager::TakeRepeat(NameMusic name)
{
    const auto found = clips.find(name);
    if (!SoundSwitch() || found == clips.end() || found->second.timmer > 0) {
        return false;
    }
    found->second.timmer = found->second.spaceDelayTime;
    found->second.isActiving = true;
    return true;
}

void MusicManager::PlayOneShot(NameMusic name)
{
    if (TakeRepeat(name)) {
        effectSource->clip = clips[name].audioClip;
        effectSource->Play();
    }
}

void MusicManager::PlayOneShot(NameMusic name, const AudioClip& clip)
{
    if (TakeRepeat(name)) {
        effectSource->clip = clip;
        effectSource->Play();
    }
}

void MusicManager::PlayOneShot(NameMusic name, const AudioClip& clip, AudioSource& source)
{
    if (TakeRepeat(name)) {
        source.SetVolume(1);
        source.clip = clip;
        source.Play();
    }
}

void MusicManager::RandomizeSfx(const std::vector<AudioClip>& choices)
{
    if (choices.empty()) {
        return;
    }
    auto& random = Random::Shared();
    // The upper bound is left out: three choices give 0 to 2. An empty list has no valid index,
    // hence the return above.
    effectSource->clip = choices[random.Range(0, static_cast<int>(choices.size()))];
    effectSource->pitch = random.Range(lowPitchRange, highPitchRange);
    effectSource->Play();
}

void MusicManager::PlayMusic(const AudioClip& clip)
{
    // A request for the tune already held in _currentMusic returns before the stop, so it is not
    // restarted.
    if (!clip || clip == _currentMusic) {
        return;
    }
    musicSource->SetVolume(MusicVolume());
    effectSource->SetVolume(SoundVolume());
    _currentMusic = clip;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->PlayDelayed(delayTime);
}

void MusicManager::RandomizeMusic(const std::vector<AudioClip>& choices)
{
    if (choices.empty()) {
        return;
    }
    const auto& clip = choices[Random::Shared().Range(0, static_cast<int>(choices.size()))];
    if (!clip || clip == _currentMusic) {
        return;
    }
    _currentMusic = clip;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->PlayDelayed(delayTime);
}

void MusicManager::StartBackground(const AudioClip& clip)
{
    // The switch is not tested: with music off the source's volume is 0, so the tune goes on unheard and is there at
    // once when the player turns music back on.
    musicSource->clip = clip;
    musicSource->Play();
}

void MusicManager::PlayHomeSceneBackgroundMusic()
{
    // Both tests are needed: the home tune goes on undisturbed while it plays, but is started
    // again if it has stopped. The other scene tunes are set and started anew on each call.
    if (musicSource->IsPlaying() && musicSource->clip == HomeSceneBGMusic) {
        return;
    }
    StartBackground(HomeSceneBGMusic);
}

void MusicManager::PlayLoadingSceneBackgroundMusic()
{
    StartBackground(LoadingSceneBGMusic);
}

void MusicManager::PlayGameplaySceneBackgroundMusic()
{
    StartBackground(GameplayBGMusic);
}

void MusicManager::PlayFunnyGameplaySceneBackgroundMusic()
{
    StartBackground(FunnyGamePlayMusic);
}

void MusicManager::PlaySadGameplaySceneBackgroundMusic()
{
    StartBackground(SadGamePlayMusic);
}

void MusicManager::PlayNoelSceneBackgroundMusic()
{
    StartBackground(NoelPlayMusic);
}

void MusicManager::PlayClickSound()
{
    PlaySingle(clickSound, SourceAudio::UI);
}

void MusicManager::Click()
{
    if (Instance) {
        Instance->PlayClickSound();
    }
}

void MusicManager::PlayClick2Sound()
{
    PlaySingle(clickSound2, SourceAudio::UI);
}

void MusicManager::PlayClick3Sound()
{
    PlaySingle(clickSound3, SourceAudio::UI);
}

void MusicManager::PlayWrongDragSound()
{
    PlaySingle(WrongtDragMusic, SourceAudio::Effect);
}

void MusicManager::PlayCorrectDragSound()
{
    PlaySingle(CorrectDragMusic, SourceAudio::Effect);
}

void MusicManager::PlayDonePiecesSound()
{
    PlaySingle(DonePieceMusic, SourceAudio::Effect);
}

void MusicManager::PlayDoneStorySound()
{
    PlaySingle(DonStoryMusic, SourceAudio::Effect);
}

void MusicManager::PlayPigBankCoinAppearSound()
{
    PlaySingle(pigBankCoinAppear, SourceAudio::UI);
}

void MusicManager::PlayCoinEffectMoveSound()
{
    PlaySingle(coinEffectMove, SourceAudio::UI);
}

void MusicManager::PlayUiSoftToggleSound()
{
    PlaySingle(uiSoftToggle, SourceAudio::UI);
}

void MusicManager::PlayWinSound()
{
    // The win tune needs both switches: the music switch here and the sound switch inside
    // PlaySingle. With music off and sound on it stays silent.
    if (MusicSwitch()) {
        PlaySingle(winMusic, SourceAudio::Effect);
    }
}

void MusicManager::PlayPieceDoneSound()
{
    if (SoundSwitch()) {
        // Played straight on the source, because PlayOneShot by SourceAudio turns UI away and
        // takes no volume.
        soundUISource->PlayOneShot(pieceDone, 0.5f);
    }
}

void MusicManager::Update()
{
    for (auto& [name, data] : clips) {
        if (data.isActiving) {
            data.timmer -= Time::Delta();
            // With frames of 0.016 s a wait of 0.2 stands at 0.008 after 12 frames; the 13th takes
            // it below zero, and it is set back to 0. TakeRepeat tests the timer, not the flag;
            // the flag keeps Update off finished waits.
            if (data.timmer < 0) {
                data.timmer = 0;
                data.isActiving = false;
            }
        }
    }
}

void PlayMusic::Start()
{
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayMusic(musicClip);
    }
}

void PlayOnAwake::OnEnable()
{
    // Runs each time the component is enabled, not once, so hiding and showing its object plays
    // the clip again while the sound switch is on.
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayOneShot(audioClip, MusicManager::SourceAudio::Effect);
    }
}

} // namespace velmora
