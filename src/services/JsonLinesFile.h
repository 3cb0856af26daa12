#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

/// A log of one JSON object a line in the data folder, written off the main thread and in order. Past `maxBytes` the
/// file becomes "NAME.old" (replacing the one before), so the two together never hold much more than twice that.
/// A disk that refuses a line loses that line and nothing else.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 512 * 1024;

    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);

    /// `line` is one JSON object, without its line break. Any thread.
    void Append(std::string line);
    const std::filesystem::path& Path() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace velmora
