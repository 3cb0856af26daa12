/*
 * Fetches pictures by address and hands the caller a sprite or the grey fallback. A flag request
 * turns into a picture request, which passes through the address rewrite to the handler that Init
 * creates. The handler's cache is the shared state: an address is entered without a sprite before
 * its download starts, gains one on success and is removed on failure.
 */
#include "online/SyncUtilities.h"

#include "engine/jobs/Jobs.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/ServiceAddress.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <regex>

namespace velmora {

Ref<SyncUtilities::SyncUtilitiesHandler>& SyncUtilities::Handler()
{
    static Ref<SyncUtilitiesHandler> handler;
    return handler;
}

void SyncUtilities::Init()
{
    // A second call keeps the first handler and its cache.
    if (Handler()) {
        return;
    }
    auto& object = SceneObject::Stage().AddChild("SyncUtilitiesHandler");
    object.KeepAcrossScenes();
    Handler() = object.Add<SyncUtilitiesHandler>();
    object.Wake();
}

const Sprite& SyncUtilities::DefaultSprite()
{
    static const Sprite sprite = [] {
        // A soft grey, so that a missing picture reads as an empty frame.
        return Sprite::FromTexture(Texture::FromBitmap(Bitmap{1, 1, {0xd8, 0xd2, 0xc8, 0xff}}));
    }();
    return sprite;
}

// Only the front is replaced: with the service on loopback port 5000, an avatar saved under
// loopback port 4100 as /Live/ShareResource/Avatar/17.png comes back on port 5000 with the same
// path. The whole address must match, otherwise it returns unchanged.
std::string SyncUtilities::CurrentAvatarUrl(const std::string& url)
{
    static const std::regex ownAvatar(
        R"(http://(?:127\.0\.0\.1|localhost|\[::1\])(?::\d+)?(/Live/ShareResource/Avatar/\d+\.png))");
    std::smatch match;
    if (const auto& host = ServiceAddress(); IsLoopbackAddress(host) && std::regex_match(url, match, ownAvatar)) {
        return host + match.str(1);
    }
    return url;
}

RoutineHandle SyncUtilities::GetAvatarSprite(const std::string& avatarUrl, Action<const Sprite&> spriteGetter)
{
    const auto fail = Action<>(spriteGetter.GetOwner(), [spriteGetter] { spriteGetter(DefaultSprite()); });
    if (!Handler()) {
        fail();
        return {};
    }
    return Handler()->GetSpriteFromURL(CurrentAvatarUrl(avatarUrl), spriteGetter, fail);
}

RoutineHandle SyncUtilities::GetCountryFlagSprite(std::string_view countryCode, Action<const Sprite&> spriteGetter)
{
    std::string code;
    // Only letters reach the path: "US" becomes "us" and gives /flags/us.png. The casts are needed
    // because isalpha and tolower are undefined for negative char values.
    for (const char c : countryCode) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
            spriteGetter(DefaultSprite());
            return {};
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return GetAvatarSprite(ServiceAddress() + fmt::format(fmt::runtime(FlagPath), code), std::move(spriteGetter));
}

RoutineHandle SyncUtilities::SyncUtilitiesHandler::GetSpriteFromURL(const std::string& url,
                                                                    Action<const Sprite&> onComplete, Action<> onFail)
{
    if (_spriteCache.contains(url)) {
        return StartRoutine(WaitForOther(url, std::move(onComplete), std::move(onFail)));
    }
    if (!Device::Current().IsNetworkReachable() || !IsWebAddress(url)) {
        onFail();
        return {};
    }
    // Entered before the routine starts, since its first step runs at once and a second request
    // must already find the entry.
    _spriteCache.emplace(url, std::nullopt);
    return StartRoutine(Download(url, std::move(onComplete), std::move(onFail)));
}

Routine SyncUtilities::SyncUtilitiesHandler::WaitForOther(std::string url, Action<const Sprite&> onComplete,
                                                          Action<> onFail)
{
    // Ends when the entry has a sprite or is gone; gone means that the download failed.
    co_await WaitUntil([this, url] {
        const auto found = _spriteCache.find(url);
        return found == _spriteCache.end() || found->second.has_value();
    });
    if (const auto found = _spriteCache.find(url); found != _spriteCache.end()) {
        onComplete(*found->second);
    } else {
        onFail();
    }
}

Routine SyncUtilities::SyncUtilitiesHandler::Download(std::string url, Action<const Sprite&> onComplete,
                                                      Action<> onFail)
{
    const auto request = WebRequest::Send(this, {.url = url, .maxBytes = MaxImageBytes, .timeout = 60});
    request.AbortWhenStalled(NetIntervalTime, WebRequest::Timing::RealTime);
    co_await request.Finished();

    // Decoded and uploaded on a worker; the picture's size is checked before any pixel is made.
    const auto texture = std::make_shared<TexturePtr>();
    if (request.Response().Succeeded()) {
        // The worker shares ownership of the result slot, which stays empty when decoding fails,
        // so one test below covers both a failed request and an unreadable picture.
        co_await Jobs::Run([texture, bytes = std::move(request.Response().body)] {
            if (auto bitmap = DecodeImage(bytes, MaxPictureSide)) {
                *texture = Texture::FromBitmap(std::move(*bitmap));
            }
        }).Finished();
    }
    if (!*texture) {
        Log::Warning("A leaderboard picture could not be fetched: {}", ToString(request.Response().result));
        // Removed before onFail, so that waiting routines fail too and a later request tries
        // again.
        _spriteCache.erase(url);
        onFail();
        co_return;
    }
    const auto sprite = Sprite::FromTexture(*texture);
    // Stored before the callback, so that a request made from inside it finds the sprite.
    _spriteCache[url] = sprite;
    onComplete(sprite);
}

} // namespace velmora
