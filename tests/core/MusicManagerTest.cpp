/*
 * Checks which clips the music manager really starts under the music and sound switches, and at
 * what volume. The fixture listens to AudioSource::OnPlayed and records the clip names, so a test
 * sets the switches, asks for sounds, runs some frames or seconds and compares the list. Some
 * rules show only in the source volumes, because a muted tune is still started.
 */
#include "core/sound/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace velmora {
namespace {

class Sounds : public EngineTest {
protected:
    Sounds()
    {
        manager = MusicManager::Create(Stage());
        Stage().Wake();
        AudioSource::OnPlayed().Add(manager, [this](const AudioClip& clip, float volume) {
            played.push_back(clip.Name());
            volumes.push_back(volume);
        });
    }

    void Switches(bool music, bool sound)
    {
        // Both switches are stored before Init is called, so that it starts from the new values.
        Prefs().SetBool("ONOFF_MUSIC", music);
        Prefs().SetBool("ONOFF_SOUND", sound);
        manager->Init();
    }

    Ref<MusicManager> manager;
    std::vector<std::string> played;
    std::vector<float> volumes;
};

TEST_F(Sounds, SoundOffSilencesEffectsButNotTheMusic)
{
    Switches(true, false);
    manager->PlayClickSound();
    manager->PlayCorrectDragSound();
    manager->PlayPieceDoneSound();
    manager->PlayOneShot(MusicManager::NameMusic::Beep);
    manager->PlayHomeSceneBackgroundMusic();
    RunFrames(2);
    // Four effects were asked for and none started; the home tune alone is heard because it
    // follows the other switch.
    EXPECT_EQ(played, (std::vector<std::string>{"music-home"}));
    EXPECT_EQ(manager->effectSource->Volume(), 0);
}

TEST_F(Sounds, MusicOffKeepsTheHomeTuneGoingUnheardAndSilencesTheWin)
{
    Switches(false, true);
    manager->PlayHomeSceneBackgroundMusic();
    manager->PlayWinSound();
    RunFrames(2);
    // The win sound stays out although sound is on, so it follows the music switch. The home tune
    // is started all the same, at volume 0.
    EXPECT_EQ(played, (std::vector<std::string>{"music-home"}));
    EXPECT_EQ(manager->musicSource->Volume(), 0);

    // Turning music on raises the volume of the tune already running. Asking for the same tune
    // again must not start it twice, so the list keeps its single entry.
    manager->ApplyMusicSwitch(true);
    EXPECT_FLOAT_EQ(manager->musicSource->Volume(), MusicManager::MusicOnVolume);
    manager->PlayHomeSceneBackgroundMusic();
    RunFrames(2);
    EXPECT_EQ(played.size(), 1U);
}

TEST_F(Sounds, ANewTuneStartsAtFullVolumeAfterItsDelayAndTheSameTuneDoesNotRestart)
{
    Switches(true, true);
    manager->PlayMusic(AudioClip("music-sad"));
    // Half the delay passes with nothing played; one and a half delays after the request the tune
    // has started.
    RunSeconds(manager->delayTime / 2);
    EXPECT_TRUE(played.empty());
    RunSeconds(manager->delayTime);
    EXPECT_EQ(played, (std::vector<std::string>{"music-sad"}));
    EXPECT_FLOAT_EQ(manager->musicSource->Volume(), 1);
    manager->PlayMusic(AudioClip("music-sad"));
    RunSeconds(1);
    EXPECT_EQ(played.size(), 1U);
}

TEST_F(Sounds, ANamedOneShotPlaysOnceWithinItsSpacing)
{
    Switches(true, true);
    manager->PlayOneShot(MusicManager::NameMusic::Fly);
    manager->PlayOneShot(MusicManager::NameMusic::Fly);
    RunFrames(2);
    EXPECT_EQ(played, (std::vector<std::string>{"fly"}));
    // The second request came within the clip's spacing and was dropped, not queued. The extra 0.1
    // seconds puts the third clearly past it.
    RunSeconds(manager->clips[MusicManager::NameMusic::Fly].spaceDelayTime + 0.1);
    manager->PlayOneShot(MusicManager::NameMusic::Fly);
    RunFrames(2);
    EXPECT_EQ(played.size(), 2U);
}

} // namespace
} // namespace velmora
