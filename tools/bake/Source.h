#pragma once

#include "engine/assets/Json.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace velmora::bake {

namespace fs = std::filesystem;

/// A source that cannot be baked. The message names the file, and then the element.
class Refusal : public std::runtime_error {
public:
    template <class... Args>
    Refusal(const fs::path& file, fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(file.string() + ": " + fmt::format(reason, std::forward<Args>(args)...))
    {}
};

std::string ReadFile(const fs::path& file);
Json ReadJsonObject(const fs::path& file);
/// Whoever reads meanwhile sees the old file or the new one, whole.
void WriteFile(const fs::path& file, std::string_view bytes);

/// Sorted. A missing folder is empty, and an empty extension stands for all files and folders.
std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension = {});
/// The rig that lies beside a drawing.
fs::path RigOf(fs::path drawing);
/// 12 for "step-12" and the prefix "step-"; nothing for a name of another form.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view name);

} // namespace velmora::bake
