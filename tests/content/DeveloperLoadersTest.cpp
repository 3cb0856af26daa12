/*
 * Tests the loaders that developers' tools use on top of the downloaded files. A
 * LevelSystemConnector reads a config and fetches the packs it names; a DownloadAssetParcel button
 * saves a package in the data folder, and a LoadAndUseAssetParcel button opens it from there.
 * Placing a file at its cache path beforehand makes a load succeed without the server, so an
 * answering thread is started just where a request is expected.
 */
#include "SamplePackage.h"
#include "ScriptedServer.h"
#include "content/cache/StaticController.h"
#include "content/levels/LevelSystemConnector.h"
#include "content/parcels/DownloadAssetParcel.h"
#include "content/parcels/LoadAndUseAssetParcel.h"
#include "platform/BackgroundWork.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <thread>

namespace velmora {
namespace {

constexpr char PackA[] = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr char PackB[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

using Connector =
    LevelSystemConnector<LevelRuntimeAdditionalData, LevelPackRuntimeAdditionalData, LevelConfigRuntimeAdditionalData>;

std::string Reply(std::string_view body, int status = 200)
{
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

struct DeveloperLoaders : EngineTest {
    DeveloperLoaders() { StaticController::InitInstant(server.Url()); }

    static void Cache(const std::string& id, std::string_view json)
    {
        ASSERT_TRUE(Files::Write(StaticController::GetLocalPath(id), json));
    }

    /// Runs frames until the task is done, and says whether it succeeded.
    template <class T>
    bool Outcome(std::future<T>& task)
    {
        // Polls with a wait of zero because blocking here would stop the frames that the task may
        // need. After 600 frames get() blocks after all. It also uses the future up, so a task can
        // be judged once.
        for (int frame = 0; frame < 600 && task.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
             ++frame) {
            Step();
            BackgroundWork::Settle(1);
        }
        try {
            task.get();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    ScriptedServer server;
};

TEST_F(DeveloperLoaders, AConnectorFetchesEachNamedPackAndKeepsThemAfterAFailure)
{
    // Braces are doubled for fmt. The entry "again" repeats the first pack, so three entries name
    // two packs.
    Cache("config",
          fmt::format(R"({{"e":{{"one":{{"l":"{0}"}},"again":{{"l":"{0}"}},"two":{{"l":"{1}"}}}}}})", PackA, PackB));
    Cache(PackA, R"({"e":[]})");
    Cache(PackB, R"({"e":[]})");
    Connector connector("config");
    auto task = connector.FetchAllConfig();
    ASSERT_TRUE(Outcome(task));
    EXPECT_NE(connector.GetLevelPack(PackA), nullptr);
    EXPECT_NE(connector.GetLevelPack(PackB), nullptr);

    // The second pack is gone now, and the server has only an error for it.
    ASSERT_TRUE(Files::Remove(StaticController::GetLocalPath(PackB)));
    // The first pack is still stored, so this single answer goes to the second.
    const std::jthread answering([&] { server.Answer(Reply("gone", 404)); });
    auto failing = connector.FetchAllConfig();
    EXPECT_FALSE(Outcome(failing));
    // Both packs come from the earlier fetch, and a failed one must not drop them.
    EXPECT_NE(connector.GetLevelPack(PackA), nullptr);
    EXPECT_NE(connector.GetLevelPack(PackB), nullptr);

    Cache("empty", R"({"e":{}})");
    Connector empty("empty");
    // With no packs to wait for, the task still has to complete.
    auto nothing = empty.FetchAllConfig();
    EXPECT_TRUE(Outcome(nothing));
}

TEST_F(DeveloperLoaders, ADownloadedPackageIsFetchedOnceAndOpenedOnce)
{
    auto& button = Stage().AddChild("Buttons");
    const auto download = button.Add<DownloadAssetParcel>();
    // Both components use the same file name, which is how the second finds what the first has
    // saved.
    download->fileName = LoadAndUseAssetParcel::FileName;
    download->url = server.Url() + "level";
    const auto open = button.Add<LoadAndUseAssetParcel>();
    RunFrames(1);

    const auto path = DownloadAssetParcel::PathOf(LoadAndUseAssetParcel::FileName);
    {
        // The thread is joined at the end of the block, so this answer is over before the next
        // thread uses the server.
        const std::jthread answering([&] { server.Answer(Reply("no such level", 404)); });
        download->OnClick();
        RunFrames(30);
        BackgroundWork::Settle(5);
        RunFrames(5);
    }
    EXPECT_FALSE(Files::Exists(path));
    {
        const std::jthread answering([&] { server.Answer(Reply(PackageFile::Join(SampleEntries()))); });
        download->OnClick();
        ASSERT_TRUE(RunUntil([&] { return Files::Exists(path); }, 5));
    }
    EXPECT_EQ(path.parent_path(), device->DataFolder());
    // A second press finds the file, so nothing would answer it.
    download->OnClick();
    RunFrames(2);

    open->HandOnClick("ignored");
    ASSERT_TRUE(RunUntil([&] { return open->OpenedPackage() != nullptr; }, 5));
    const auto first = open->OpenedPackage();
    // Spoiling the file shows that the second press reuses the open package: reading the file
    // again could not give the same one.
    ASSERT_TRUE(Files::Write(path, "no longer a package"));
    open->HandOnClick("ignored");
    RunFrames(3);
    EXPECT_EQ(open->OpenedPackage(), first);

    download->fileName = "../outside";
    download->OnClick();
    RunFrames(2);
    // This is where the name would lead if it were joined to the data folder unchecked.
    EXPECT_FALSE(Files::Exists(device->DataFolder().parent_path() / "outside.File"));
}

} // namespace
} // namespace velmora
