#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Players' avatars and flags for the leaderboard, fetched once per address and run and kept in memory. Every
/// failure hands over the same fallback picture, so a caller always gets one. The addresses come from other players,
/// so only http and https are fetched (on redirects too) and a picture may have only so many bytes and pixels.
class SyncUtilities {
public:
    /// A flag by its country code in lower case, on the service host.
    static constexpr std::string_view FlagPath = "/flags/{}.png";
    static constexpr std::uint64_t MaxImageBytes = std::uint64_t{512} << 10;
    static constexpr int MaxPictureSide = 512;

    /// Runs the downloads for the whole run.
    class SyncUtilitiesHandler : public Component {
    public:
        /// A download that receives nothing for this long is given up.
        static constexpr double NetIntervalTime = 5;

        /// Runs over frames; its first step runs at once. The routine, which is not running when it answered at once.
        RoutineHandle GetSpriteFromURL(const std::string& url, Action<const Sprite&> onComplete, Action<> onFail);

    private:
        Routine Download(std::string url, Action<const Sprite&> onComplete, Action<> onFail);
        Routine WaitForOther(std::string url, Action<const Sprite&> onComplete, Action<> onFail);

        /// An entry without a sprite is a download under way.
        std::map<std::string, std::optional<Sprite>, std::less<>> _spriteCache;
    };

    /// The start-up hook, before the first scene.
    static void Init();
    /// The routine that fetches it, for a caller that waits for it; it is not running when the answer came at once.
    static RoutineHandle GetAvatarSprite(const std::string& avatarUrl, Action<const Sprite&> spriteGetter);
    /// `countryCode` is two letters, such as "US".
    static RoutineHandle GetCountryFlagSprite(std::string_view countryCode, Action<const Sprite&> spriteGetter);
    /// One plain pixel.
    static const Sprite& DefaultSprite();
    /// Where an avatar of the host that the game runs inside is now, when `url` names one on an earlier port.
    static std::string CurrentAvatarUrl(const std::string& url);

private:
    static Ref<SyncUtilitiesHandler>& Handler();
};

} // namespace velmora
