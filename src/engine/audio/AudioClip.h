#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// Names the sound assets/audio/NAME.ogg. Making one touches no file; an empty one is "no clip".
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    std::filesystem::path File() const;
    /// Seconds. It is 0 for a file that is missing or damaged, which is logged once.
    float Length() const;

private:
    std::string name;
};

} // namespace velmora
