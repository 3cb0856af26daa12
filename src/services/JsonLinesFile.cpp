#include "services/JsonLinesFile.h"

#include "engine/assets/Json.h"
#include "engine/jobs/Jobs.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora {

struct JsonLinesFile::Shared {
    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::mutex pendingLock;
    std::vector<std::string> pending;
    /// Held while writing, so that lines reach the file in the order they were taken.
    std::mutex fileLock;
    bool warned = false;
    bool checked = false;

    void WritePending();
    void SetAsideIfDamaged();
    void RollOver();
};

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes) : shared(std::make_shared<Shared>())
{
    shared->path = std::move(path);
    shared->maxBytes = maxBytes;
}

const std::filesystem::path& JsonLinesFile::Path() const
{
    return shared->path;
}

void JsonLinesFile::Append(std::string line)
{
    {
        const std::scoped_lock lock(shared->pendingLock);
        shared->pending.push_back(std::move(line));
    }
    Jobs::Run([held = shared] { held->WritePending(); });
}

void JsonLinesFile::Shared::WritePending()
{
    const std::scoped_lock file(fileLock);
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(pendingLock);
        lines.swap(pending);
    }
    if (lines.empty()) {
        return;
    }
    if (!std::exchange(checked, true)) {
        SetAsideIfDamaged();
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        size = 0;
    }
    std::ofstream out;
    bool failed = false;
    for (const auto& line : lines) {
        if (size > 0 && size + line.size() + 1 > maxBytes) {
            out.close();
            RollOver();
            size = 0;
        }
        if (!out.is_open()) {
            out.open(path, std::ios::app | std::ios::binary);
        }
        out << line << '\n';
        failed = failed || !out;
        size += line.size() + 1;
    }
    out.flush();
    if ((failed || !out) && !warned) {
        // Once: a full disk would otherwise say so at every event.
        warned = true;
        Log::Warning("Could not write to {}", path.filename().string());
    }
}

/// A game killed while it added lines may leave the last one cut short: that line is dropped. Lines added to a file
/// that holds anything else would be spoilt too, so such a file goes aside whole before the first line of this run.
void JsonLinesFile::Shared::SetAsideIfDamaged()
{
    if (!Files::Exists(path)) {
        return;
    }
    const auto bytes = Files::Read(path);
    const std::size_t wholeLines = bytes ? bytes->rfind('\n') + 1 : 0;
    bool whole = bytes.has_value();
    for (std::size_t at = 0; whole && at < wholeLines;) {
        const auto end = bytes->find('\n', at);
        const auto line = Json::Parse(std::string_view(*bytes).substr(at, end - at));
        whole = line && line->IsObject();
        at = end + 1;
    }
    // Each line is an object, so a line cut short begins as one.
    const bool cutShort = bytes && wholeLines < bytes->size();
    if (whole && cutShort && (*bytes)[wholeLines] == '{') {
        std::error_code error;
        std::filesystem::resize_file(path, wholeLines, error);
        if (!error) {
            Log::Warning("{} ends in a line cut short, which is dropped", path.string());
            return;
        }
    }
    if (whole && !cutShort) {
        return;
    }
    if (const auto aside = Files::SetAside(path)) {
        Log::Warning("{} cannot be read; it is kept as {}, and a new one is begun", path.string(), aside->string());
    } else {
        Log::Warning("{} cannot be read, nor set aside; new lines go after it", path.string());
    }
}

void JsonLinesFile::Shared::RollOver()
{
    std::error_code error;
    auto old = path;
    old += ".old";
    std::filesystem::rename(path, old, error);
    if (error) {
        std::filesystem::remove(path, error);
    }
}

} // namespace velmora
