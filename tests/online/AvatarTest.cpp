/*
 * Checks how avatar and flag pictures are fetched, shared between callers and replaced by the
 * default sprite when they cannot be used. A request hands its sprite to a callback, which stores
 * it in a Received, and the test runs frames until that has happened. Where the fallback is due at
 * once, the test runs no frame, so the callback must come inside the call.
 */
#include "OnlineTest.h"
#include "ScriptedServer.h"
#include "online/SyncUtilities.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"

#include <fmt/format.h>

#include <thread>

namespace velmora {
namespace {

using Pictures = Online;

// The done flag tells a delivered sprite from no answer at all, which matters because the default
// sprite is also a valid answer.
struct Received {
    Sprite sprite;
    bool done = false;
};

// The callback keeps a reference to received, so that object must stay alive until the answer has
// come.
Action<const Sprite&> Into(const Owner& owner, Received& received)
{
    return {&owner, [&received](const Sprite& sprite) {
                received.sprite = sprite;
                received.done = true;
            }};
}

TEST_F(Pictures, OneDownloadServesEveryRowOfThatAddress)
{
    StartLoggedIn();
    const auto url = ServiceAddress() + "/Live/ShareResource/Avatar/4.png";
    Received first;
    Received second;
    const auto fetching = SyncUtilities::GetAvatarSprite(url, Into(owner, first));
    // Asked before any frame runs, so the first request is still under way and this one has to
    // join it.
    const auto waiting = SyncUtilities::GetAvatarSprite(url, Into(owner, second));
    EXPECT_TRUE(fetching.IsRunning() && waiting.IsRunning()) << "a caller may wait for either";
    ASSERT_TRUE(RunUntil([&] { return !fetching.IsRunning() && !waiting.IsRunning(); }));
    EXPECT_TRUE(first.done && second.done);
    EXPECT_NE(first.sprite, SyncUtilities::DefaultSprite());
    EXPECT_EQ(first.sprite, second.sprite);

    Received flag;
    SyncUtilities::GetCountryFlagSprite("US", Into(owner, flag));
    ASSERT_TRUE(RunUntil([&] { return flag.done; }));
    EXPECT_EQ(flag.sprite.size, (Vec2{320, 240}));

    // An avatar of the game's own host still shows after the host has moved to another port.
    Received moved;
    SyncUtilities::GetAvatarSprite("http://127.0.0.1:9/Live/ShareResource/Avatar/4.png", Into(owner, moved));
    ASSERT_TRUE(RunUntil([&] { return moved.done; }));
    EXPECT_EQ(moved.sprite, first.sprite);
}

TEST_F(Pictures, WhatAnotherPlayerNamesIsFetchedWithinLimits)
{
    StartLoggedIn();
    Received local;
    SyncUtilities::GetAvatarSprite("file:///etc/hostname", Into(owner, local));
    EXPECT_TRUE(local.done);
    EXPECT_EQ(local.sprite, SyncUtilities::DefaultSprite());

    // A plain white picture compresses to a small file, so its width of 2000 is what goes past a
    // limit; the 600,000-byte answer below tests the download size.
    const auto huge = EncodePng(Bitmap{2000, 10, std::vector<std::uint8_t>(2000 * 10 * 4, 0xff)});
    ScriptedServer server;
    const std::vector<std::string> answers{
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n",
        fmt::format("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: {}\r\n\r\n{}", huge.size(), huge),
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", 600'000, std::string(600'000, 'x')),
    };
    // Served from a second thread, because this one must keep running frames for the requests to
    // advance. Each request is awaited before the next, so answer i belongs to address i.
    std::thread serving([&] {
        for (const auto& answer : answers) {
            server.Answer(answer);
        }
    });
    for (std::size_t i = 0; i < answers.size(); ++i) {
        Received picture;
        SyncUtilities::GetAvatarSprite(server.Url() + "avatar-" + std::to_string(i) + ".png", Into(owner, picture));
        EXPECT_TRUE(RunUntil([&] { return picture.done; })) << i;
        EXPECT_EQ(picture.sprite, SyncUtilities::DefaultSprite()) << i;
    }
    serving.join();
}

TEST_F(Pictures, OfflineTheFallbackComesAtOnce)
{
    StartLoggedIn();
    Device::Current().Controls().SetNetwork(false);
    Received picture;
    SyncUtilities::GetAvatarSprite(ServiceAddress() + "/Live/ShareResource/Avatar/5.png", Into(owner, picture));
    EXPECT_TRUE(picture.done);
    EXPECT_EQ(picture.sprite, SyncUtilities::DefaultSprite());
}

} // namespace
} // namespace velmora
