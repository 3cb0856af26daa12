/*
 * Drives StaticController, the cache of downloaded content files, against a ScriptedServer that
 * sends canned HTTP replies. The test thread makes the requests, a second thread answers the
 * socket, and Heard() steps frames and settles background work so that callbacks can run.
 * Callbacks made by Note() append a word to one shared string, so that string records both which
 * callbacks ran and in what order. UnstartedCache leaves the cache unstarted for tests that must
 * choose the address or the preferences first, and ContentCache starts it in its constructor.
 * Tests write and remove files behind the cache's back to set up hits, damage and ageing.
 */
#include "ScriptedServer.h"
#include "content/cache/DownloadStatus.h"
#include "content/cache/StaticController.h"
#include "engine/assets/Package.h"
#include "engine/events/EventDispatcher.h"
#include "foundations/constants/EventID.h"
#include "platform/BackgroundWork.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <thread>

namespace velmora {
namespace {

struct Title {
    std::string text;

    static Title FromJson(const Json& json) { return {json["title"].AsString()}; }
    // A package without level.json gives null instead of throwing, which lets the package test
    // tell a sound package of the wrong kind from a damaged one.
    static std::shared_ptr<Title> FromPackage(const PackagePtr& package)
    {
        return package->Has("level.json") ? std::make_shared<Title>(FromJson(package->ReadJson("level.json")))
                                          : nullptr;
    }
};

struct OtherKind {
    static std::shared_ptr<OtherKind> FromPackage(const PackagePtr&) { return nullptr; }
};

constexpr char Picnic[] = R"({"title":"Picnic"})";

std::string Reply(std::string_view body, int status = 200)
{
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

// Takes the future by value because get() uses it up. Returns the error's text, or an empty string
// on success; any other exception type escapes and fails the test. As get() blocks, work that
// needs frames must have had them before this call.
template <class T>
std::string FailureOf(std::future<T> task)
{
    try {
        task.get();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

struct UnstartedCache : EngineTest {
    static StaticController& Cache() { return *StaticController::Instance(); }
    static std::string PathOf(const std::string& id) { return StaticController::GetLocalPath(id); }
    // A failed ASSERT_TRUE returns from Put alone, so the calling test carries on.
    static void Put(const std::string& id, std::string_view bytes) { ASSERT_TRUE(Files::Write(PathOf(id), bytes)); }

    // The space after the word separates the entries, so counting spaces counts callbacks.
    Action<> Note(std::string word)
    {
        return {Stage(), [this, word] { heard += word + ' '; }};
    }
    void Download(const std::string& id) { Cache().DownloadResource(id, Note("ok"), Note("error"), Note("done")); }

    /// What the callbacks have said by the time the work is over.
    std::string Heard()
    {
        // The number of rounds is fixed: a callback that has not run by then is missing from the
        // result, not waited for.
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            BackgroundWork::Settle(10);
        }
        // Taking the text out leaves the record empty, so the next call reports just what came
        // after this one.
        return std::exchange(heard, {});
    }

    std::string HeardAfter(const std::string& reply)
    {
        // The thread is joined on return, after Heard() has run, so the reply it holds by
        // reference outlives it.
        const std::jthread answering([&] { server.Answer(reply); });
        return Heard();
    }

    // Being a member of the base, the server is already built when ContentCache's constructor asks
    // for its address.
    ScriptedServer server;
    std::string heard;
};

struct ContentCache : UnstartedCache {
    ContentCache() { StaticController::InitInstant(server.Url()); }

    void LoadTitle(const std::string& id)
    {
        // The title's text becomes the word that is heard: the action is built and called on the
        // spot.
        Cache().LoadAssetParcel<Title>(id, {Stage(), [this](std::shared_ptr<Title> title) { Note(title->text)(); }},
                                       Note("error"), Note("done"));
    }

    /// Lets eviction passes run until the file has gone.
    bool IsEvicted(const std::string& id)
    {
        // Each pass moves the device clock 301 s, just over the five minutes that the eviction
        // sleeps, then gives its thread real time to wake. At most 100 passes add 30,100 s, a
        // little over eight hours.
        for (int pass = 0; pass < 100 && Cache().IsResourceExist(id); ++pass) {
            device->Controls().AdvanceClock(301);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            BackgroundWork::Settle();
        }
        return !Cache().IsResourceExist(id);
    }
};

TEST_F(ContentCache, RequestersShareOneDownloadAndLaterOnesAreAnsweredAtOnce)
{
    EventDispatcher::RegisterListener(EventID::DOWNLOAD_COMPLETE,
                                      {Stage(), [this](const std::any& argument) {
                                           const auto& status = std::any_cast<const DownloadStatus&>(argument);
                                           // The event comes before the download is released: the
                                           // id still counts as downloading and locked, yet the
                                           // file can already be read.
                                           EXPECT_TRUE(status.State && Cache().IsResourceOnDownload("a") &&
                                                       Cache().IsResourceLock("a"));
                                           EXPECT_EQ(Files::Read(status.LocalPath), "bytes");
                                           heard += "event ";
                                       }});
    Download("a");
    Cache().DownloadResource("a", Note("ok2"), Note("error2"), Note("done2"));
    const std::jthread answering([this] {
        EXPECT_TRUE(server.Accept().starts_with("GET /a "));
        server.Send(Reply("bytes"));
    });
    // Callbacks are grouped by kind and not by requester: the event, both done actions, then both
    // ok actions.
    EXPECT_EQ(Heard(), "event done done2 ok ok2 ");
    EXPECT_FALSE(Cache().IsResourceOnDownload("a") || Cache().IsResourceLock("a"));

    Download("a");
    // Read directly, with no frame run, to show that a request for a stored file is answered
    // inside the call.
    EXPECT_EQ(heard, "done ok ");
}

TEST_F(ContentCache, ABadAnswerLeavesNoFileAndTheNextRequestWorks)
{
    // In order: two error statuses, text that is not HTTP, a body that stops at 5 of its promised
    // 99 bytes, and one byte more than the size limit.
    for (const std::string& reply : {Reply("gone", 404), Reply("oops", 500), std::string("rubbish"),
                                     std::string("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort"),
                                     Reply(std::string(StaticController::MaxResourceBytes + 1, 'x'))}) {
        Download("a");
        EXPECT_EQ(HeardAfter(reply), "done error ") << reply.substr(0, 50);
        // The whole folder must be empty, so a partial file under some other name would fail this
        // too.
        EXPECT_TRUE(std::filesystem::is_empty(PathOf("")));
    }
    Download("a");
    EXPECT_EQ(HeardAfter(Reply("bytes")), "done ok ");
}

TEST_F(ContentCache, TenDownloadsRunAtOnceAndStalledOnesMakeRoom)
{
    std::set<int> started;
    for (int i = 0; i < 11; ++i) {
        // The server answers none of these. The first progress call of a download marks it as
        // started, and i is copied because the loop moves on.
        Cache().DownloadResource(std::to_string(i), {}, Note("error"), {},
                                 {Stage(), [&started, i](float) { started.insert(i); }});
    }
    RunSeconds(2.5);
    EXPECT_EQ(started.size(), 10U);
    EXPECT_EQ(heard, "");
    // The eleventh download, numbered 10, can start once a stalled one has given up its slot.
    EXPECT_TRUE(RunUntil([&] { return started.contains(10); }));
    EXPECT_TRUE(RunUntil([] { return !Cache().IsResourceOnDownload("10"); }));
    EXPECT_EQ(std::ranges::count(heard, ' '), 11);
}

TEST_F(ContentCache, AFailedWriteFailsTheDownload)
{
    // A folder in the place of the file makes the write fail although the server's answer is good.
    ASSERT_TRUE(Files::CreateFolder(PathOf("a")));
    Download("a");
    EXPECT_EQ(HeardAfter(Reply("bytes")), "done error ");
}

TEST_F(ContentCache, AnUnsafeIdReachesNeitherDiskNorServer)
{
    const auto outside = device->DataFolder() / "save";
    ASSERT_TRUE(Files::Write(outside, Picnic));
    for (const std::string& id :
         std::vector<std::string>{"../save", outside, "..", "", "a?b", "a\n", std::string(300, 'a')}) {
        Download(id);
        Cache().LoadJson<Title>(id, {}, Note("error"));
        Cache().LoadSprite(id, {}, Note("error"));
        Cache().DeleteResource(id, true);
        // The download gives done and error, the two loads an error apiece, and the forced
        // deletion nothing. No frame has run, so the ids are refused within the calls.
        EXPECT_EQ(std::exchange(heard, {}), "done error error error ") << id;
    }
    // A deletion left to the background gets its chance to run before the file is checked.
    BackgroundWork::Settle();
    EXPECT_TRUE(Files::Exists(outside));
}

TEST_F(UnstartedCache, PlainHttpIsForLoopbackOnly)
{
    StaticController::InitInstant("http://content.example");
    Cache().DownloadResource("a", Note("ok"), Note("error"), {}, {Stage(), [this](float) { heard += "sent "; }});
    EXPECT_EQ(Heard(), "error ");
}

TEST_F(UnstartedCache, PinsAreStoredAndAServerThatIsDownFailsTheTask)
{
    Prefs().SetString("DefaultResourceList", R"(["a","b"])");
    // The temporary server is gone by the end of this statement, so its address is valid but
    // nothing listens there.
    StaticController::InitInstant(ScriptedServer().Url());
    Cache().RemoveDefaultResources("a");
    Cache().AddDefaultResources("c");
    EXPECT_EQ(Prefs().GetString("DefaultResourceList"), R"(["b","c"])");

    auto task = Cache().DownloadResourceAsync("a");
    // Frames must run before FailureOf blocks on the task, or nothing would be left to finish it.
    Heard();
    EXPECT_EQ(FailureOf(std::move(task)), "Failed to download resource: a");
}

TEST_F(ContentCache, ALockStopsAllButAForcedDeletion)
{
    Put("held", "bytes");
    Cache().LockResource("held");
    Cache().LockResource("missing");
    EXPECT_EQ(FailureOf(Cache().DownloadResourceAsync("missing")), "Resource is locked: missing");
    LoadTitle("held");
    Cache().DeleteResource("held", false);
    // The bytes are no package, and an unlocked file that fails to open as one is deleted, so its
    // survival here is the lock's doing.
    EXPECT_EQ(Heard(), "done error ");
    EXPECT_TRUE(Cache().IsResourceExist("held"));

    Cache().DeleteResource("held", true);
    Heard();
    EXPECT_FALSE(Cache().IsResourceExist("held") || Cache().IsResourceLock("held"));
}

TEST_F(ContentCache, ADamagedPictureIsFetchedAgainAndThenDecodedOnce)
{
    std::vector<Sprite> sprites;
    const auto load = [&] {
        Cache().LoadSprite("a", {Stage(), [&](const Sprite& sprite) { sprites.push_back(sprite); }}, Note("error"));
    };
    load();
    EXPECT_EQ(HeardAfter(Reply("<html>")), "error ");
    load();
    load();
    // The picture is 2 by 1 pixels at four bytes a pixel, hence 8 bytes. One reply serves both
    // loads, and silence means that neither failed.
    EXPECT_EQ(HeardAfter(Reply(EncodePng({2, 1, std::vector<std::uint8_t>(8, 255)}))), "");
    // With the file gone, the third load can be answered from memory alone, and it is, before any
    // frame runs.
    ASSERT_TRUE(Files::Remove(PathOf("a")));
    load();
    ASSERT_EQ(sprites.size(), 3U);
    EXPECT_EQ(sprites[0].size, Vec2(2, 1));
    EXPECT_TRUE(sprites[0] == sprites[1] && sprites[0] == sprites[2]);
}

TEST_F(ContentCache, DocumentsLoadByCallbackAndByTask)
{
    std::vector<float> progress;
    auto task = Cache().LoadJsonAsync<Title>("a", {Stage(), [&](float value) { progress.push_back(value); }});
    Cache().LoadJson<Title>("a", {Stage(), [this](const Title& title) { Note(title.text)(); }}, {}, Note("done"));
    EXPECT_EQ(HeardAfter(Reply(Picnic)), "done Picnic ");
    EXPECT_EQ(task.get().text, "Picnic");
    EXPECT_EQ(progress.back(), 1);

    // The rewritten file makes both loads fail, so a document is read from disk again and not kept
    // in memory as a sprite is.
    Put("a", "{");
    task = Cache().LoadJsonAsync<Title>("a");
    Cache().LoadJson<Title>("a", {}, Note("error"), Note("done"));
    EXPECT_EQ(Heard(), "done error ");
    EXPECT_NE(FailureOf(std::move(task)), "");
}

TEST_F(ContentCache, ADamagedPackageIsFetchedAgainAndThenOpenedOnce)
{
    // One file is no package at all, the other a readable package with broken JSON inside. Both
    // are deleted, so that a later request can fetch them anew.
    for (const auto& damaged : {std::string("rubbish"), PackageFile::Join({{"level.json", "{"}})}) {
        Put("a", damaged);
        LoadTitle("a");
        EXPECT_EQ(Heard(), "done error ");
        EXPECT_FALSE(Cache().IsResourceExist("a"));
    }
    // This package is sound but holds no level.json: the load fails and the file stays.
    Put("a", PackageFile::Join({{"chapter.json", "{}"}}));
    LoadTitle("a");
    EXPECT_EQ(Heard(), "done error ");
    EXPECT_TRUE(Cache().IsResourceExist("a"));

    LoadTitle("b");
    LoadTitle("b");
    EXPECT_EQ(HeardAfter(Reply(PackageFile::Join({{"level.json", Picnic}}))), "done done Picnic Picnic ");
    LoadTitle("b");
    // The package is already open as a Title, so a request for another kind gets null through the
    // success action.
    Cache().LoadAssetParcel<OtherKind>(
        "b", {Stage(), [this](std::shared_ptr<OtherKind> other) { heard += other ? "other" : "null"; }});
    EXPECT_EQ(heard, "done Picnic null");
}

TEST_F(ContentCache, OnlyFilesUnusedForTwoDaysAreEvicted)
{
    for (const char* id : {"pinned.v2", "locked", "used", "z-old.v2"}) {
        Put(id, Picnic);
    }
    Cache().AddDefaultResources("pinned.v2");
    Cache().LockResource("locked");
    // At 47 hours a load renews "used", while the old file needs one more hour. Twelve passes of
    // 301 s make 3,612 s, which takes it past two days and leaves "used" about an hour old.
    device->Controls().AdvanceClock(47 * 3600);
    Cache().LoadJson<Title>("used", {});
    EXPECT_TRUE(IsEvicted("z-old.v2"));
    EXPECT_EQ(Files::List(PathOf("")).size(), 3U);

    Cache().RemoveDefaultResources("pinned.v2");
    EXPECT_TRUE(IsEvicted("pinned.v2"));
}

} // namespace
} // namespace velmora
