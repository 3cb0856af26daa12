#include "platform/linux/LoginSecret.h"

#include "platform/Digest.h"
#include "platform/Log.h"
#include "platform/linux/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace velmora::LoginSecret {
namespace {

namespace fs = std::filesystem;

constexpr int SecretBytes = 32;
constexpr std::size_t SecretLength = 2 * SecretBytes;
constexpr mode_t OwnerOnly = S_IRWXU;
constexpr mode_t OthersBits = S_IRWXG | S_IRWXO;

struct Read {
    enum class Outcome { Found, Missing, Refused } outcome = Outcome::Refused;
    std::string secret;
};

std::string LastError()
{
    return std::strerror(errno);
}

bool IsSecret(std::string_view text)
{
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == SecretLength && std::ranges::all_of(text, isDigit);
}

/// Makes the missing folders on the way for their owner alone, as the desktop's rules for these folders ask.
void MakeParents(const fs::path& folder)
{
    std::vector<fs::path> missing;
    std::error_code error;
    for (auto each = folder.parent_path(); each.has_relative_path() && !fs::exists(each, error);
         each = each.parent_path()) {
        missing.push_back(each);
    }
    for (auto each = missing.rbegin(); each != missing.rend(); ++each) {
        mkdir(each->c_str(), OwnerOnly);
    }
}

/// The folder, opened without following a link, or -1. One that others may only look into is closed to them; one that
/// another account owns, or may write to, could hold a file that someone else put there, and is refused.
int OpenFolder(const fs::path& folder)
{
    MakeParents(folder);
    if (mkdir(folder.c_str(), OwnerOnly) != 0 && errno != EEXIST) {
        Log::Error("The folder of the login secret, {}, cannot be made: {}", folder.string(), LastError());
        return -1;
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Error("The folder of the login secret, {}, cannot be opened: {}", folder.string(),
                   errno == ENOTDIR || errno == ELOOP ? "it is a link or a file" : LastError());
        return -1;
    }
    struct stat status{};
    const char* refusal = nullptr;
    if (fstat(descriptor, &status) != 0 || status.st_uid != geteuid()) {
        refusal = "it belongs to another account";
    } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        refusal = "other accounts may change what it holds";
    } else if ((status.st_mode & OthersBits) != 0 && fchmod(descriptor, OwnerOnly) != 0) {
        refusal = "it cannot be closed to other accounts";
    }
    if (refusal) {
        Log::Error("The folder of the login secret, {}, is not used: {}", folder.string(), refusal);
        close(descriptor);
        return -1;
    }
    return descriptor;
}

Read ReadFrom(int folder, const fs::path& shown)
{
    const Descriptor file(openat(folder, FileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        if (errno == ENOENT) {
            return {Read::Outcome::Missing};
        }
        Log::Error("The login secret {} cannot be read: {}", shown.string(),
                   errno == ELOOP ? "it is a link" : LastError());
        return {};
    }
    struct stat status{};
    const char* refusal = nullptr;
    if (fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) {
        refusal = "it is not a plain file";
    } else if (status.st_uid != geteuid()) {
        refusal = "it belongs to another account";
    } else if ((status.st_mode & OthersBits) != 0) {
        refusal = "other accounts may read it; let only its owner read it (chmod 600)";
    }
    if (refusal) {
        Log::Error("The login secret {} is not used: {}", shown.string(), refusal);
        return {};
    }
    std::array<char, SecretLength + 2> bytes{};
    const ssize_t count = read(*file, bytes.data(), bytes.size());
    std::string text(bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    if (!IsSecret(text)) {
        // Whatever account it reached is out of reach now; a new secret at least gives the player a new one.
        const auto aside = std::string(FileName) + ".damaged";
        const bool setAside = renameat(folder, FileName, folder, aside.c_str()) == 0;
        Log::Error("The login secret {} holds no secret{}", shown.string(), setAside ? "; it is kept as " + aside : "");
        return {setAside ? Read::Outcome::Missing : Read::Outcome::Refused};
    }
    return {Read::Outcome::Found, std::move(text)};
}

/// Writes a new secret beside its place and links it there, which fails when a file is there already: of two games
/// that make one at the same moment, both then use the first. Nothing when it was not made.
std::optional<std::string> Create(int folder, const fs::path& shown, bool& raced)
{
    const auto secret = Digest::RandomToken(SecretBytes);
    const auto beside = std::string(FileName) + "." + Digest::RandomToken(6);
    bool written = false;
    {
        const Descriptor file(
            openat(folder, beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        written = file && write(*file, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size()) &&
                  fsync(*file) == 0;
    }
    const bool linked = written && linkat(folder, beside.c_str(), folder, FileName, 0) == 0;
    const int error = errno;
    unlinkat(folder, beside.c_str(), 0);
    if (linked) {
        fsync(folder);
        Log::Info("A new login secret is kept in {}", shown.string());
        return secret;
    }
    raced = written && error == EEXIST;
    if (!raced) {
        Log::Error("The login secret {} cannot be made: {}", shown.string(), std::strerror(error));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadOrCreate(const fs::path& folder)
{
    const Descriptor descriptor(OpenFolder(folder));
    if (!descriptor) {
        return std::nullopt;
    }
    const auto shown = folder / FileName;
    auto found = ReadFrom(*descriptor, shown);
    if (found.outcome != Read::Outcome::Missing) {
        return found.outcome == Read::Outcome::Found ? std::optional(std::move(found.secret)) : std::nullopt;
    }
    bool raced = false;
    if (auto made = Create(*descriptor, shown, raced); made || !raced) {
        return made;
    }
    found = ReadFrom(*descriptor, shown);
    return found.outcome == Read::Outcome::Found ? std::optional(std::move(found.secret)) : std::nullopt;
}

} // namespace velmora::LoginSecret
