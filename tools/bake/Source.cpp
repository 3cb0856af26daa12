/*
 * Reads, writes and lists files for the baker, and takes numbers from names. A file that cannot be
 * read throws a Refusal that names it, whereas a missing folder or a name of another form gives an
 * empty result.
 */
#include "bake/Source.h"

#include "platform/Digest.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace velmora::bake {

std::string ReadFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that has shrunk since its size was taken fails here as well, as the read comes up
    // short.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Refusal(file, "is missing or cannot be read");
    }
    return bytes;
}

Json ReadJsonObject(const fs::path& file)
{
    std::string error = "it holds something else";
    auto json = Json::Parse(ReadFile(file), &error);
    if (!json || !json->IsObject()) {
        throw Refusal(file, "is not a JSON object: {}", error);
    }
    return std::move(*json);
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    // A bare name such as "out.png" has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    // Being in the same folder lets the rename replace the target in one step, and the random part
    // keeps two writers apart.
    const fs::path beside = file.string() + "." + Digest::RandomToken(4);
    std::ofstream out(beside, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the state of `out` before the
    // rename.
    out.close();
    if (!out) {
        fs::remove(beside);
        throw Refusal(file, "cannot be written");
    }
    fs::rename(beside, file);
}

std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> paths;
    if (fs::is_directory(folder)) {
        for (const fs::path& path : fs::directory_iterator(folder)) {
            if (!path.filename().string().starts_with('.') && (extension.empty() || path.extension() == extension)) {
                paths.push_back(path);
            }
        }
    }
    // The order of a directory iterator is unspecified.
    std::ranges::sort(paths);
    return paths;
}

fs::path RigOf(fs::path drawing)
{
    return drawing.replace_extension(".json");
}

std::optional<int> NumberAfter(std::string_view prefix, std::string_view name)
{
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = name.data() + name.size();
    const auto read = std::from_chars(name.data() + prefix.size(), end, number);
    // "step-12b" stops before the end, "step-" has no digits, "step--3" is negative and too large
    // a number sets an error; all of them give nothing.
    return read.ec == std::errc{} && read.ptr == end && number >= 0 ? std::optional(number) : std::nullopt;
}

} // namespace velmora::bake
