/*
 * Starts the level catalogue as the game does and checks which pack it ends up with. The fixture
 * resets shared services, lets a test prepare stored packs, the profile and a remote
 * configuration, and then creates the controller and steps frames until it is ready. `Offline` has
 * no content server, `Problems` spoils the built-in archive or the cache folder, and `Update`
 * scripts the answers of a local server. The common rule is that a pack which fails to arrive or
 * to be read must not take away a working one. Preparation has to come before `Load`, because the
 * load acts on what it finds.
 */
#include "ScriptedServer.h"
#include "TemporaryFolder.h"
#include "content/cache/StaticController.h"
#include "content/levels/ConfigController.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "foundations/threads/SubThreadController.h"
#include "host/ServiceHost.h"
#include "platform/BackgroundWork.h"
#include "platform/Files.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceAddress.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <future>
#include <thread>

namespace velmora {
namespace {

constexpr char BuiltIn[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";

// The level at place `i` has the id 1000 + `i`, so a test can tell a place in the list from an id.
std::string PackOf(int levels)
{
    std::string entries;
    for (int i = 1; i <= levels; ++i) {
        entries += fmt::format(R"({}{{"l":"0a1b2c3d-0000-4000-8000-000000000001","r":"pkg{}","a":{{"a":{},"e":0}}}})",
                               i == 1 ? "" : ",", i, 1000 + i);
    }
    return R"({"e":[)" + entries + R"(],"a":{}})";
}

// The length is taken from the body, so these answers are complete as HTTP whatever the body
// holds. Answers that are cut short are written out by hand instead.
std::string Reply(std::string_view body, int status = 200)
{
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// A catalogue on a device whose content comes from `server`, and whose remote configuration a host of its own
/// serves.
class Catalogue : public EngineTest {
protected:
    explicit Catalogue(const DeviceOptions& options = DeviceOptions::ForTests()) : EngineTest(options) {}

    // These services outlive a single test, so keys from an earlier one would otherwise leak into
    // the next. The cache is started by the derived fixtures, as each has its own content address.
    void SetUp() override
    {
        SubThreadController::Init();
        RemoteConfigService::Reset();
        RemoteConfigController::ForgetKeys();
    }

    void StartCache(const std::string& contentAddress) { StaticController::InitInstant(contentAddress); }

    /// The keys of `values` as the active configuration.
    void Activate(std::string_view values)
    {
        // The file is in place before the host that serves it is created.
        ASSERT_TRUE(Files::Write(hostData.path / "remote-config.json", values));
        host = std::make_unique<ServiceHost>(HostOptions{.dataFolder = hostData.path, .assetFolder = hostAssets.path});
        SetServiceAddress(host->Url());
        std::promise<bool> done;
        RemoteConfigService::Instance().FetchAndActivate(
            [&](bool activated, const std::string&) { done.set_value(activated); });
        // Blocks this thread without stepping frames until the callback has run. The callback
        // holds a reference to `done`, which is one more reason not to leave before it.
        ASSERT_TRUE(done.get_future().get());
        // The fetched values are read into the controller's keys in a step of their own.
        RemoteConfigController::ReloadQuentaKeys();
    }

    // Created on first use, so a test can first store packs and set the profile.
    ConfigController& Controller()
    {
        if (!controller) {
            controller = Stage().AddChild("Root").Add<ConfigController>();
        }
        return *controller;
    }

    // Needs a cache started by the fixture. `readyCalls` counts the ready callback, so a test can
    // see that it came exactly once.
    void Load()
    {
        Controller().Init({Stage(), [this] { ++readyCalls; }});
        ASSERT_TRUE(RunUntil([this] { return controller->IsConfigInit(); }, 10));
    }

    /// Lets downloads, reads and reloads run out.
    void Settle(double seconds = 2)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            BackgroundWork::Settle(5);
        }
    }

    // Stores the bytes where the cache keeps the file for `id`, as if an earlier start had left it
    // there.
    static void Put(const std::string& id, std::string_view bytes)
    {
        ASSERT_TRUE(Files::Write(StaticController::GetLocalPath(id), bytes));
    }

    static std::size_t Levels() { return LevelConfigUtilities::NormalLevelList()->size(); }

    TemporaryFolder hostData;
    TemporaryFolder hostAssets;
    std::unique_ptr<ServiceHost> host;
    Ref<ConfigController> controller;
    int readyCalls = 0;
};

class Offline : public Catalogue {
protected:
    void SetUp() override
    {
        Catalogue::SetUp();
        // No test server listens at this address, so whatever loads must come from the disk or the
        // built-in archive.
        StartCache("http://127.0.0.1:1/");
    }
};

TEST_F(Offline, AFirstStartUnpacksTheBuiltInPackAndPinsItsResources)
{
    Load();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), BuiltIn);
    EXPECT_GT(Levels(), 0U);
    EXPECT_EQ(LevelConfigUtilities::AllLevelList()->size(), Levels());
    // Pinned means that the cache knows the file as a default resource.
    for (const auto& id : LevelConfigUtilities::DefaultAssetList) {
        EXPECT_TRUE(StaticController::Instance()->IsDefaultResource(id)) << id;
    }
    // The archive's copy in the cache is gone once it has been unpacked.
    EXPECT_FALSE(Files::Exists(StaticController::GetLocalPath(LevelConfigUtilities::DefaultArchiveName)));
    EXPECT_TRUE(Controller().LoadProblem().empty());
}

TEST_F(Offline, ADamagedBuiltInPackIsUnpackedAgain)
{
    // The text stops in the middle of an entry, so a file that merely exists under the built-in
    // name must not count as a good pack.
    Put(BuiltIn, R"({"e":[{"r":"cut sh)");
    Load();
    EXPECT_GT(Levels(), 0U);
    EXPECT_TRUE(Files::Read(StaticController::GetLocalPath(BuiltIn))->starts_with("{"));
}

TEST_F(Offline, AStoredPackThatCannotBeReadGivesWayToTheBuiltInOne)
{
    // This is valid JSON, but its entry lacks the "a" part, so it fails when read as a pack and
    // not when parsed.
    Put("stored", R"({"e":[{"r":"p"}]})");
    UseProfile::SetCurrentNormalConfig("stored");
    Load();
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), BuiltIn);
    EXPECT_GT(Levels(), 0U);
    // The catalogue deletes nothing.
    EXPECT_TRUE(Files::Exists(StaticController::GetLocalPath("stored")));
}

TEST_F(Offline, ADownloadedPackIsKeptAcrossStarts)
{
    Put("pack-2", PackOf(5000));
    UseProfile::SetCurrentNormalConfig("pack-2");
    Load();
    EXPECT_EQ(Levels(), 5000U);
    // Place 5000 holds the id 1000 + 5000, which shows that the stored pack was loaded to its end.
    EXPECT_EQ(LevelConfigUtilities::GetLevelBundleByShowId(5000)->levelId, 6000);
}

// One way to keep the levels from loading. Without an `archive` no archive file is written at all,
// and `words` is the part of the message that tells the player which problem it is.
struct Problem {
    const char* what;
    std::optional<std::string> archive;
    bool cacheIsAFile = false;
    const char* words = "cannot be unpacked";
};

// GoogleTest finds this by its name and uses it to print the parameter, which would otherwise show
// up as raw bytes.
void PrintTo(const Problem& problem, std::ostream* out)
{
    *out << problem.what;
}

DeviceOptions DeviceFor(const Problem& problem, const TemporaryFolder& assets, const TemporaryFolder& data)
{
    if (problem.archive) {
        EXPECT_TRUE(Files::Write(assets.path / "DefaultAsset.tgz", *problem.archive));
    }
    // A plain file that already has the folder's name keeps the cache from creating its folder.
    if (problem.cacheIsAFile) {
        EXPECT_TRUE(Files::Write(data.path / "Static", "a file where the cache's folder belongs"));
    }
    auto options = data.DeviceHere();
    options.assetsDir = assets.path;
    return options;
}

/// The built-in archive is missing or damaged, or the cache cannot be written.
class Problems : public testing::WithParamInterface<Problem>, public Catalogue {
protected:
    Problems() : Catalogue(DeviceFor(GetParam(), assets, data)) {}

    void SetUp() override
    {
        Catalogue::SetUp();
        StartCache("http://127.0.0.1:1/");
    }

    // Made before the base, which they are handed to.
    static inline TemporaryFolder assets;
    static inline TemporaryFolder data;
};

// Finds the archive beside the running test program through Linux's `/proc`. The suite's
// parameters are made before any test runs, so there is no device yet to ask for the folder.
std::string BuiltArchive()
{
    return *Files::Read(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "DefaultAsset.tgz");
}

TEST_P(Problems, ThePlayerIsToldWhatKeepsTheLevelsFromLoading)
{
    // Waits for the message and not for readiness, which these cases must not reach; `Load` would
    // fail here.
    Controller().Init({});
    EXPECT_TRUE(RunUntil([this] { return !controller->LoadProblem().empty(); }, 20));
    EXPECT_FALSE(controller->IsConfigInit());
    EXPECT_NE(controller->LoadProblem().find(GetParam().words), std::string::npos) << controller->LoadProblem();
    // It keeps trying, without a fault.
    RunSeconds(5);
    EXPECT_FALSE(controller->IsConfigInit());
}

// "damaged" opens with the two bytes that mark gzip and goes on as plain text. "unwritable" uses
// the real archive, so that the cache folder is the one thing wrong. The last argument turns
// `what` into the test's name, so it has to be a plain word.
INSTANTIATE_TEST_SUITE_P(Catalogue, Problems,
                         testing::Values(Problem{"damaged", std::string("\x1f\x8b not really gzip")},
                                         Problem{"missing", std::nullopt, false, "are missing"},
                                         Problem{"unwritable", BuiltArchive(), true}),
                         [](const auto& info) { return std::string(info.param.what); });

class Update : public Catalogue {
protected:
    void SetUp() override
    {
        Catalogue::SetUp();
        StartCache(server.Url());
    }

    /// Loads with the remote configuration naming `pack`, answers its download with `answer`, and lets the update end.
    void UpdateTo(const std::string& pack, const std::function<void(ScriptedServer&)>& answer)
    {
        // The name has to be active before the load starts, since the load itself begins the
        // update.
        Activate(fmt::format(R"({{"new_level_normal_config": "{}"}})", pack));
        // Serves from a thread of its own while this one steps frames. The thread is joined when
        // `UpdateTo` returns, so the checks that follow see a server that has finished.
        std::jthread serving([&] { answer(server); });
        Load();
        Settle(6);
    }

    ScriptedServer server;
};

TEST_F(Update, ABrokenNewPackNeverTakesThePlayerOffAGoodOne)
{
    Put("good", PackOf(20));
    UseProfile::SetCurrentNormalConfig("good");
    // The reply has status 200 and the right length, so the download succeeds and the fault shows
    // when the pack is read.
    UpdateTo("broken", [](ScriptedServer& s) { s.Answer(Reply("{\"e\": not a pack")); });
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), "good");
    EXPECT_EQ(Levels(), 20U);
}

TEST_F(Update, ANewPackThatDoesNotArriveChangesNothing)
{
    // "cut short" promises 900 bytes and sends a few. "stalls" does the same but holds the
    // connection open until the client hangs up, so the client has to give up by itself.
    const std::vector<std::pair<const char*, std::function<void(ScriptedServer&)>>> answers = {
        {"not found", [](ScriptedServer& s) { s.Answer(Reply("gone", 404)); }},
        {"server error", [](ScriptedServer& s) { s.Answer(Reply("oops", 500)); }},
        {"cut short", [](ScriptedServer& s) { s.Answer("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{\"e\":[]"); }},
        {"rubbish", [](ScriptedServer& s) { s.Answer("nonsense\r\n\r\n"); }},
        {"stalls",
         [](ScriptedServer& s) {
             s.Accept();
             s.Send("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{");
             s.ClientHangsUp();
         }},
    };
    // Loads before a new name is active, so that this load does not use up an answer meant for the
    // requests below.
    Load();
    Activate(R"({"new_level_normal_config": "next"})");
    for (const auto& [what, answer] : answers) {
        std::jthread serving([&] { answer(server); });
        bool failed = false;
        Controller().GetConfigFromServer({Stage(), [] {}}, {Stage(), [&] { failed = true; }});
        EXPECT_TRUE(RunUntil([&] { return failed; }, 10)) << what;
        // The next round's thread uses the same server, so this one has to end first.
        serving.join();
        EXPECT_EQ(UseProfile::CurrentNormalConfig(), BuiltIn) << what;
        EXPECT_FALSE(Files::Exists(StaticController::GetLocalPath("next"))) << what;
    }
}

TEST_F(Update, ANewPackThatArrivesReplacesTheLists)
{
    UpdateTo("fresh", [](ScriptedServer& s) { s.Answer(Reply(PackOf(12))); });
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), "fresh");
    EXPECT_EQ(Levels(), 12U);
    // The pin moves along with the pack: the new one becomes a default resource and the built-in
    // one stops being one.
    EXPECT_TRUE(StaticController::Instance()->IsDefaultResource("fresh"));
    EXPECT_FALSE(StaticController::Instance()->IsDefaultResource(BuiltIn));
}

TEST_F(Update, WithoutANewPackNameNothingIsFetched)
{
    Load();
    bool failed = false;
    // No configuration was activated, so there is no name to ask for. No answer is scripted
    // either; the failure has to come from the controller itself.
    Controller().GetConfigFromServer({}, {Stage(), [&] { failed = true; }});
    EXPECT_TRUE(RunUntil([&] { return failed; }, 2));
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), BuiltIn);
}

} // namespace
} // namespace velmora
