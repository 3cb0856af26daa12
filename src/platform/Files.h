#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, handled so that none is ever left half written. Nothing here throws, and any thread may call it.
namespace velmora::Files {

using Path = std::filesystem::path;

/// True when the operation worked.
struct [[nodiscard]] Result {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

inline constexpr std::uintmax_t MaxReadSize = std::uintmax_t{512} << 20;

/// Nothing when the file is missing, unreadable or larger than `maxSize`; `Exists` tells the first from the others.
std::optional<std::string> Read(const Path& path, std::uintmax_t maxSize = MaxReadSize);
/// Writes beside `path`, syncs and renames, making the folders on the way. On failure the old file is untouched.
Result Write(const Path& path, std::string_view bytes);
/// A file that is not there counts as removed.
Result Remove(const Path& path);
Result CreateFolder(const Path& path);
/// Renames an unreadable file to "NAME.damaged" (then "NAME.damaged-2", ...) and tells where it went.
std::optional<Path> SetAside(const Path& path);
/// Remembers for the run that something of the player's could not be read and was kept aside, so that the game can
/// say so. Cached content, which is simply fetched again, is not noted. Safe from any thread.
void NoteUnreadable(std::string what);
/// All that was noted in this run, oldest first.
std::vector<std::string> Unreadable();

/// Whether a plain file is there; a folder does not count.
bool Exists(const Path& path);
/// Whether something other than a plain file, such as a folder, stands at `path`, so that no file can be written there.
/// A link counts as what it leads to.
bool IsInTheWay(const Path& path);
/// Why what stands at `path` is no plain file, such as "it is a link", or null for a plain file or nothing. A link is
/// not followed, for a file of the game's own that it leads out of its folder.
const char* NotAPlainFile(const Path& path);
/// The plain files directly in `folder`, sorted, without those that `Write` is still working on.
std::vector<Path> List(const Path& folder);
/// Clears away what writes into `folder` left behind when the game was killed.
void RemoveUnfinishedWrites(const Path& folder);

/// Files are stamped by the device's clock, virtual or not, when they are written or touched.
Result Touch(const Path& path);
std::optional<DateTime> LastUsedUtc(const Path& path);

/// Whether a text from outside can serve as one file name or one segment of an address: at most 200 letters, digits,
/// '-', '_' and '.', with no dot in front.
bool IsSafeName(std::string_view name);
/// `name` with whatever `IsSafeName` would refuse turned into '_'.
std::string SafeName(std::string_view name);

} // namespace velmora::Files
