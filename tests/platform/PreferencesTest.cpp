/*
 * Checks that preferences outlast a restart, a killed process, damaged files and a full disk. The
 * tests write through Prefs(), close the device and open another on the same folder, then read
 * back what was stored. Writes are grouped into frames by CommitFrame, and Flush tells whether
 * they reached the disk. Damaged files are made by editing the store's own files while no device
 * is open.
 */
#include "platform/Preferences.h"

#include "TemporaryFolder.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class PreferencesTest : public testing::Test {
protected:
    // The old device must go first: it stores what is still pending and lets go of the folder.
    // Assigning the new one directly would call Create while the folder is still held.
    void Restart()
    {
        device.reset();
        device = Device::Create(folder.DeviceHere());
    }

    // Declared before the device, so the folder is removed only after the device has closed its
    // files.
    TemporaryFolder folder;
    std::unique_ptr<Device> device;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart)
{
    // The explicit length keeps the zero byte and what follows it. The quote would end a text
    // literal if the value were pasted into SQL.
    const std::string awkward("'; DROP\0\xff", 9);
    Restart();
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("float", 2);
    Prefs().SetString("digits", "12");
    Prefs().SetString(awkward, awkward);
    Prefs().SetInt("gone", 1);
    Prefs().Flush();
    // Deleted after the value was flushed, so the deletion itself has to reach the disk.
    Prefs().DeleteKey("gone");

    Restart();
    EXPECT_EQ(Prefs().GetInt("int"), -7);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    EXPECT_EQ(Prefs().GetString("digits"), "12");
    // The value was stored as text, so reading it as a number gives the default 5, not 12.
    EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs().GetString(awkward), awkward);
    EXPECT_FALSE(Prefs().HasKey("gone"));
    EXPECT_FALSE(Prefs().DamagedDatabase());
}

TEST_F(PreferencesTest, AKilledGameLeavesWholeFramesOnly)
{
    constexpr int Keys = 40;
    const auto valueAt = [](int frame) { return std::string(500, 'x') + std::to_string(frame); };
    int storedFrame = 0;
    for (int round = 0; round < 8; ++round) {
        // Nothing is ever written to this pipe. The parent's read returns 0 once both copies of
        // the writing end are closed, and the child closes its copy after its first frame is
        // flushed.
        int writing[2];
        ASSERT_EQ(pipe(writing), 0);
        // No device is open in the parent at this point, so the child can take the folder. It
        // writes frames without end until it is killed.
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            for (int frame = storedFrame + 1;; ++frame) {
                Prefs().SetInt("frame", frame);
                for (int key = 0; key < Keys; ++key) {
                    Prefs().SetString(std::to_string(key), valueAt(frame));
                    // Save in the middle of a frame must not make half a frame permanent, or the
                    // 40 keys could differ after the kill.
                    Prefs().Save();
                }
                Prefs().CommitFrame();
                if (frame == storedFrame + 1 && Prefs().Flush()) {
                    close(writing[1]);
                }
            }
        }
        close(writing[1]);
        char nothing = 0;
        ASSERT_EQ(read(writing[0], &nothing, 1), 0);
        // The delay grows from 0 to 49 ms over the rounds, so the kill lands at different points
        // of the writing.
        std::this_thread::sleep_for(7ms * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        ASSERT_GT(Prefs().GetInt("frame"), storedFrame);
        ASSERT_FALSE(Files::Exists(folder.path / "preferences.db-wal.damaged")) << "the log of a killed game is whole";
        storedFrame = Prefs().GetInt("frame");
        for (int key = 0; key < Keys; ++key) {
            ASSERT_EQ(Prefs().GetString(std::to_string(key)), valueAt(storedFrame));
        }
        device.reset();
    }
}

TEST_F(PreferencesTest, ADamagedDatabaseIsSetAsideUntouched)
{
    const auto file = folder.path / "preferences.db";
    // Noise over the header, noise over a page of the table, a key changed so that the keys are out of order, and a
    // file emptied.
    for (const auto damage : {+[](std::string bytes) { return bytes.replace(0, 64, 64, '\x7f'); },
                              +[](std::string bytes) { return bytes.replace(4096, 64, 64, '\x7f'); },
                              +[](std::string bytes) { return bytes.replace(bytes.find("bonus"), 5, "zonus"); },
                              +[](std::string) { return std::string(); }}) {
        Restart();
        Prefs().SetInt("bonus", 2);
        Prefs().SetInt("level", 9);
        // Closing the device first puts the values into the file and stops any writing to it
        // before it is damaged.
        device.reset();
        const auto damaged = damage(*Files::Read(file));
        ASSERT_TRUE(Files::Write(file, damaged));

        Restart();
        ASSERT_TRUE(Prefs().DamagedDatabase());
        EXPECT_EQ(Files::Read(*Prefs().DamagedDatabase()), damaged);
        EXPECT_FALSE(Prefs().HasKey("level"));
    }
    EXPECT_NE(Prefs().DamagedDatabase(), folder.path / "preferences.db.damaged") << "the first must be kept too";
}

TEST_F(PreferencesTest, ALogOfNoiseBesideTheDatabaseIsSetAsideAndTheDatabaseKept)
{
    Restart();
    Prefs().SetInt("level", 9);
    device.reset();
    const auto log = folder.path / "preferences.db-wal";
    const std::string noise(9000, '\x5a');
    ASSERT_TRUE(Files::Write(log, noise));

    Restart();
    EXPECT_EQ(Files::Read(folder.path / "preferences.db-wal.damaged"), noise);
    // The value was in the database itself by the time the device closed, so losing the log costs
    // nothing.
    EXPECT_EQ(Prefs().GetInt("level"), 9);
    EXPECT_FALSE(Prefs().DamagedDatabase());
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndRetried)
{
    Restart();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. The hard one stays, so the old limit can be put back below.
    const rlimit full{100'000, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs().SetString("large", std::string(300'000, 'x'));
    Prefs().SetInt("level", 1);
    EXPECT_FALSE(Prefs().Flush());
    EXPECT_NE(Prefs().WriteTrouble(), "");
    // This newer value must win over the 1 of the failed write, and "large" must still arrive with
    // it.
    Prefs().SetInt("level", 2);
    Prefs().CommitFrame();

    setrlimit(RLIMIT_FSIZE, &roomy);
    // Nothing more is written here, so the store has to retry by itself for the trouble to clear.
    while (!Prefs().WriteTrouble().empty()) {
        std::this_thread::sleep_for(10ms);
    }
    Restart();
    EXPECT_EQ(Prefs().GetString("large").size(), 300'000u);
    EXPECT_EQ(Prefs().GetInt("level"), 2);
}

} // namespace
} // namespace velmora
