/*
 * Runs a whole Application and checks its quitting, jobs, main thread actions, saved files, web
 * requests and audio. Most tests share a fixture that steps the application by hand: they start
 * work, let the background settle, and then step so that the results reach the main thread. The
 * signal and audio tests build their own Application, because their options have to be set before
 * it starts.
 */
#include "app/Application.h"

#include "ScriptedServer.h"
#include "TemporaryFolder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/jobs/SavedFiles.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "foundations/threads/SubThreadController.h"
#include "platform/BackgroundWork.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <set>
#include <thread>

namespace velmora {
namespace {

using testing::ElementsAre;

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() { app.Step(); }

    // Steps through at least the given game time. Time moves by whole steps, so the last one may
    // pass the mark slightly.
    void RunFor(double seconds)
    {
        for (double time = 0; time < seconds; time += Application::StepSeconds) {
            app.Step();
        }
    }

    // Waits for the background first and steps afterwards, because finished work is delivered
    // during a step. A failed ASSERT leaves only this helper: the step is skipped and the calling
    // test goes on.
    void FinishWork()
    {
        ASSERT_TRUE(BackgroundWork::Settle(30));
        app.Step();
    }

    // The owner is declared after the application and so is destroyed before it, which ends its
    // callbacks while the application still exists.
    Application app{Options::ForTests()};
    Owner owner;
};

TEST(Application, ASignalQuitsInOrderAndStoresWhatTheHooksWrite)
{
    const TemporaryFolder folder;
    Options options{.device = folder.DeviceHere()};
    // This test needs data that outlives the device, so that a second device on the same folder
    // can read it back.
    options.device.temporaryData = options.device.virtualClock = false;
    {
        Application app(options);
        Engine::On().quitting.Add([] {
            Prefs().SetInt("saved", 1);
            SavedFiles::Write(Device::Current().DataFolder() / "board", "pieces");
        });
        // Raised before Run, so the signal has to be handled from construction on; by default
        // SIGTERM would end the whole test process. Run must then notice it and return by itself.
        std::raise(SIGTERM);
        app.Run();
        EXPECT_TRUE(app.Quit());
        EXPECT_EQ(Files::Read(folder.path / "board"), "pieces");
    }
    // Read only after the application is gone, through a fresh device, so the value must come from
    // storage and not from memory.
    EXPECT_EQ(Device::Create(options.device)->GetPreferences().GetInt("saved"), 1);
}

TEST_F(ApplicationTest, JobsCompleteOnTheMainThreadWhileTheirOwnerLives)
{
    std::multiset<int> results;
    // A job that throws arrives as an empty result, which is recorded as -1. A multiset is used
    // because the jobs may finish in any order.
    const auto keep = [&, main = std::this_thread::get_id()](std::optional<int>& result) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        results.insert(result.value_or(-1));
    };
    auto leaving = std::make_unique<Owner>();
    Jobs::Compute<int>([] { return 1; }, {owner, keep});
    Jobs::Compute<int>([] { return 2; }, {*leaving, keep});
    Jobs::Compute<int>([]() -> int { throw std::runtime_error("broken"); }, {owner, keep});
    // The owner goes before any step is made, so the 2 must be dropped even if its job has already
    // run.
    leaving.reset();
    // Plain integers are enough here, since each index is written by a single call and the calls
    // touch separate elements.
    std::vector<int> visits(1000);
    const Job parallel = Jobs::ParallelFor(1000, 1, [&](int index) { ++visits[index]; });
    FinishWork();

    EXPECT_THAT(results, ElementsAre(-1, 1));
    EXPECT_TRUE(parallel.IsDone());
    EXPECT_THAT(visits, testing::Each(1));
}

TEST_F(ApplicationTest, LoopsVisitEachIndexOnceEvenManyAtOnceAndAFailingItemFailsTheLoop)
{
    // More loops than the pool has workers, each run from a worker and with a short last batch.
    constexpr int Loops = 40;
    // 1003 = 143 * 7 + 2, so the last batch holds 2 items instead of 7. The counters are atomic
    // because 40 loops raise the same ones at once.
    std::vector<std::atomic<int>> visits(1003);
    for (int loop = 0; loop < Loops; ++loop) {
        // The inner loop blocks the worker that runs it. If it merely waited for other workers,
        // this many loops would occupy the pool and none would finish.
        Jobs::Run([&visits] { Jobs::ForEach(int(visits.size()), 7, [&visits](int index) { ++visits[index]; }); });
    }
    const Job failing = Jobs::ParallelFor(100, 3, [](int index) {
        if (index == 50) {
            throw std::runtime_error("broken");
        }
    });
    FinishWork();
    EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& count) { return count == Loops; }));
    EXPECT_TRUE(failing.Failed());

    // ForEach passes the failure on to its caller as an exception, while the ParallelFor above
    // reports it through its Job.
    EXPECT_THROW(Jobs::ForEach(10, 1,
                               [](int index) {
                                   if (index == 5) {
                                       throw std::runtime_error("broken");
                                   }
                               }),
                 std::runtime_error);
    Jobs::ForEach(0, 1, [](int) { ADD_FAILURE() << "there is no item"; });
}

TEST_F(ApplicationTest, TheSubThreadControllerSurvivesFailures)
{
    // Throws an int, which a handler for std::exception alone would miss. The routine must end all
    // the same, or whoever waits for it would hang.
    const auto waiting = StartRoutine(owner, SubThreadController::RunOnSubThreadRoutine([] { throw 1; }));
    FinishWork();
    EXPECT_FALSE(waiting.IsRunning());

    std::string order;
    const Action<> last{owner, [&] { order += "c"; }};
    SubThreadController::RunOnMainThread({owner, [&] { order += "a"; }});
    // The throw ends this step's run of the queue, but the actions behind it are kept. So the
    // first step gives just "a"; the second queues the last action, adds "b", and then still
    // reaches "c" in the same step.
    SubThreadController::RunOnMainThread([] { throw std::runtime_error("broken"); });
    SubThreadController::RunOnMainThread({owner, [&] { SubThreadController::RunOnMainThread(last); }});
    SubThreadController::RunOnMainThread({owner, [&] { order += "b"; }});
    app.Step();
    EXPECT_EQ(order, "a");
    app.Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(ApplicationTest, ASavedFileThatCannotBeWrittenIsKeptAndRetried)
{
    // Not a folder that the game reads itself, which would set the unreadable board aside.
    const auto blocked = app.GetDevice().DataFolder() / "Progress";
    // A plain file stands where the folder is needed, so writes below it fail until it is removed.
    ASSERT_TRUE(Files::Write(blocked, "a file where the folder should be"));
    SavedFiles::Write(blocked / "board", "first");
    SavedFiles::Write(blocked / "board", "second");
    EXPECT_FALSE(SavedFiles::Flush());
    // The newer content replaces the waiting one, and reading gives it back although nothing has
    // reached the disk.
    EXPECT_EQ(SavedFiles::Read(blocked / "board"), "second");

    ASSERT_TRUE(Files::Remove(blocked));
    // No flush is asked for here: the retry has to come from the running application within these
    // 3 seconds.
    RunFor(3);
    FinishWork();
    EXPECT_EQ(SavedFiles::WriteTrouble(), "");
    EXPECT_EQ(Files::Read(blocked / "board"), "second");
}

TEST_F(ApplicationTest, ARequestEndsWithItsAnswerItsOwnerOrAStall)
{
    ScriptedServer server;
    std::vector<std::string> bodies;
    const auto keep = [&](HttpResponse& response) { bodies.push_back(response.body); };
    WebRequest::Send({.url = server.Url()}, {owner, keep});
    // The answer gives no length, so hanging up is what marks the end of the body. The main thread
    // blocks here without stepping, so the request has to travel in the background.
    server.Answer("HTTP/1.1 200 OK\r\n\r\nlevel");
    FinishWork();

    auto leaving = std::make_unique<Owner>();
    WebRequest::Send({.url = server.Url()}, {*leaving, keep});
    // Reads the whole request first, so that the owner leaves while the client is waiting for an
    // answer.
    server.Accept();
    leaving.reset();
    RunFor(0.1);
    EXPECT_TRUE(server.ClientHangsUp());
    EXPECT_THAT(bodies, ElementsAre("level"));

    // The server does not accept this connection. The system still completes it from the listen
    // queue, so the client waits in silence: 2.9 seconds are within the limit of 3, and 3.1 are
    // past it.
    const auto stalled = WebRequest::Get(owner, server.Url()).AbortWhenStalled(3, WebRequest::Timing::GameTime);
    RunFor(2.9);
    EXPECT_FALSE(stalled.IsDone());
    RunFor(0.2);
    EXPECT_EQ(stalled.Response().result, WebResult::Aborted);
}

TEST(AudioSource, PlaysForItsClipsLengthAndIsHeard)
{
    const TemporaryFolder folder;
    const auto recording = folder.path / "played.raw";
    // SDL reads these when audio is opened, so they must be set before the application exists. The
    // disk driver writes the sound to a file instead of a device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    auto options = Options::ForTests();
    options.device.audio = true;
    Application app(options);
    app.Step();
    std::filesystem::copy(VELMORA_TESTS_DIR "/app/half-second.ogg", folder.path / "tone.ogg");

    auto& speaker = SceneObject::Stage().AddChild("Speaker");
    const auto source = speaker.Add<AudioSource>();
    source->clip = AudioClip(folder.path / "tone");
    source->pitch = 2;
    source->mixer = std::make_shared<AudioMixer>();
    source->mixer->SetFloat("MasterVolume", -20);
    std::vector<float> volumes;
    AudioSource::OnPlayed().Add(source, [&](const AudioClip&, float volume) { volumes.push_back(volume); });
    // Must neither fail nor count as played: the list of volumes below has room for the tone
    // alone.
    source->PlayOneShot(AudioClip("missing"));
    source->PlayDelayed(0.5f);

    int frames = 0;
    for (; source->IsPlaying(); ++frames) {
        app.Step();
    }
    // At 60 steps a second the delay of 0.5 takes 30 frames, during which the source already
    // counts as playing. The half second clip at pitch 2 lasts 0.25 seconds, or 15 more.
    EXPECT_NEAR(frames, 30 + 15, 2);
    // -20 decibels is a factor of 10^(-20 / 20) = 0.1.
    EXPECT_THAT(volumes, ElementsAre(testing::FloatEq(0.1f)));
    const auto heard = [&] { return Files::Read(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
    // The recording is written in real time, apart from the steps, so this looks again every 10
    // milliseconds for about 20 seconds. Any byte other than zero counts as sound.
    for (int look = 0; look < 2000 && !heard(); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(heard());
}

} // namespace
} // namespace velmora
