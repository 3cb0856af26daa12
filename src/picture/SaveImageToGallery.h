#pragma once

#include "engine/events/Action.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

struct Bitmap;

/// The finished picture of the level started last, fetched into memory at each level start, and the saving of pictures
/// into the player's pictures folder.
class SaveImageToGallery {
public:
    /// A fetch that receives nothing for this long, in real seconds, is given up.
    static constexpr double StallTime = 3;

    static bool IsImageReady();
    /// Starts fetching, in place of any fetch that is under way.
    static void PreDownloadImage(const std::string& fullImageId);
    /// Starts fetching only when no fetch is under way.
    static void RetryDownloadImage(const std::string& fullImageId);

    /// Saves the held picture as "Level N". `onFail` also runs when there is none.
    static void SaveCurrentImage(int realLevel, Action<> onSuccess, Action<> onFail);
    /// Writes a PNG of `picture` into the pictures folder, under a name made from `imageName` that no file there has
    /// yet. The answer comes on the main thread.
    static void SaveThisImage(std::shared_ptr<const Bitmap> picture, const std::string& imageName, Action<> onSuccess,
                              Action<> onFail);

    /// The file that the latest save wrote; empty before the first.
    static const std::filesystem::path& LastSaved();
    /// A path as the player would type it, with the home folder written as "~".
    static std::string ForPlayer(const std::filesystem::path& path, const std::filesystem::path& home);
    /// Where the latest save went, for the player to read.
    static std::string LastSavedForPlayer();

    /// A file of `folder` for a picture of that title that is not there yet: the title made safe, then "-2", "-3"...
    static std::filesystem::path FreePathFor(const std::filesystem::path& folder, std::string_view title);
};

} // namespace velmora
