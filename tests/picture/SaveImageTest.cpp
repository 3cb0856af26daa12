/*
 * Drives the fetch of a finished picture and its saving to the pictures folder, with a scripted
 * local server in place of the real one. Fetching and saving go on over frames and background
 * work, so the tests let both run with Settle and then read `heard`, where the callbacks leave
 * their words in the order they ran. The tests outside the fixture cover how a saved path is shown
 * and how a title becomes a file name.
 */
#include "ScriptedServer.h"
#include "content/cache/StaticController.h"
#include "picture/SaveImageToGallery.h"
#include "platform/BackgroundWork.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <thread>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

// Content-Length is the body's size in bytes, so PNG data with zero bytes in it arrives whole.
std::string Reply(std::string_view body)
{
    return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string PictureBytes(int width)
{
    // Four bytes a pixel and two rows: a width of 6 needs 6 * 2 * 4 = 48 bytes.
    return EncodePng({width, 2, std::vector<std::uint8_t>(std::size_t(width) * 2 * 4, 200)});
}

struct FinishedPicture : EngineTest {
    // Members are built before this body runs, so the server already has its address although it
    // is declared further down.
    FinishedPicture() { StaticController::InitInstant(server.Url()); }

    // A frame may start background work, and its result may need a later frame to be delivered,
    // hence the alternation.
    void Settle()
    {
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            BackgroundWork::Settle(10);
        }
    }

    Action<> Note(std::string word)
    {
        return {Stage(), [this, word] { heard += word + " "; }};
    }

    std::filesystem::path Pictures() const { return device->PicturesFolder(); }

    ScriptedServer server;
    std::string heard;
};

TEST_F(FinishedPicture, SavingWithoutAPictureFailsAtOnce)
{
    // There is no Settle before the check, so the failure must be reported within the call itself.
    SaveImageToGallery::SaveCurrentImage(3, Note("saved"), Note("failed"));
    EXPECT_EQ(heard, "failed ");
}

TEST_F(FinishedPicture, AReplacedFetchLeavesTheNewerPictureAndItIsSavedAsAPng)
{
    SaveImageToGallery::PreDownloadImage("first");
    std::jthread first([this] { EXPECT_TRUE(server.Accept().starts_with("GET /first ")); });
    // Waits until the first request has reached the server, which never answers it. Otherwise the
    // Accept below could take "first" for the second request.
    first.join();
    SaveImageToGallery::PreDownloadImage("second");
    {
        // The server must answer while Settle runs the frames, hence the thread. It is joined at
        // the end of this block, before the picture is checked.
        const std::jthread second([this] {
            const auto request = server.Accept();
            EXPECT_TRUE(request.starts_with("GET /second ")) << request;
            EXPECT_NE(request.find("Cache-Control: no-cache"), std::string::npos);
            server.Send(Reply(PictureBytes(6)));
        });
        Settle();
    }
    ASSERT_TRUE(SaveImageToGallery::IsImageReady());

    SaveImageToGallery::SaveCurrentImage(3, Note("saved"), Note("failed"));
    Settle();
    EXPECT_EQ(heard, "saved ");
    const auto files = Files::List(Pictures());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.front().filename(), "Level_3.png");
    const auto saved = DecodeImage(*Files::Read(files.front()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 6);
}

TEST_F(FinishedPicture, ASecondSaveOverwritesNothing)
{
    const auto picture = std::make_shared<const Bitmap>(Bitmap{1, 1, {1, 2, 3, 255}});
    for (int i = 0; i < 2; ++i) {
        SaveImageToGallery::SaveThisImage(picture, "Level 1", Note("saved"), Note("failed"));
        Settle();
    }
    EXPECT_EQ(heard, "saved saved ");
    const auto files = Files::List(Pictures());
    ASSERT_EQ(files.size(), 2);
    // The second save is listed first, because '-' sorts before '.'.
    EXPECT_EQ(files[0].filename(), "Level_1-2.png");
    EXPECT_EQ(files[1].filename(), "Level_1.png");
    EXPECT_EQ(SaveImageToGallery::LastSaved(), files[0]) << "the win screen names the file just written";
}

TEST(SavedPictureNames, AreShownWithTheHomeFolderAsATilde)
{
    // The home folder must match as a whole path component, so /home/ann does not shorten
    // /home/annie. A slash at its end makes no difference, and an empty home leaves the path as it
    // is.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"/home/ann/Pictures/Velmora/Level_1.png", "/home/ann", "~/Pictures/Velmora/Level_1.png"},
        {"/home/ann/Pictures/Velmora/Level_1.png", "/home/ann/", "~/Pictures/Velmora/Level_1.png"},
        {"/home/annie/Level_1.png", "/home/ann", "/home/annie/Level_1.png"},
        {"/data/Pictures/Level_1.png", "/home/ann", "/data/Pictures/Level_1.png"},
        {"/data/Pictures/Level_1.png", "", "/data/Pictures/Level_1.png"},
    };
    for (const auto& [path, home, shown] : cases) {
        EXPECT_EQ(SaveImageToGallery::ForPlayer(path, home), shown) << path << " in " << home;
    }
}

TEST(SavedPictureNames, StayInTheFolderWhateverTheTitle)
{
    const std::filesystem::path folder = "/pictures";
    // A separator surviving from the title would change the parent path, and so fail the first
    // check below.
    for (const char* title : {"../../etc/passwd", ".hidden", "", "a/b\\c:d"}) {
        const auto path = SaveImageToGallery::FreePathFor(folder, title);
        EXPECT_EQ(path.parent_path(), folder) << title;
        EXPECT_TRUE(Files::IsSafeName(path.filename().string())) << path;
    }
}

} // namespace
} // namespace velmora
