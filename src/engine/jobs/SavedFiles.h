#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Files that hold the player's progress. They are written off the main thread and in order; a write that fails is
/// kept and tried again, and all are flushed when the engine shuts down. Main thread only.
namespace velmora::SavedFiles {

void Write(const std::filesystem::path& path, std::string bytes);
void Remove(const std::filesystem::path& path);

/// These two see the writes and removals that have not reached the disk yet.
std::optional<std::string> Read(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

/// Waits for the disk. False when something could not be written.
bool Flush();
/// Why a write is failing, for telling the player; empty while all is well.
std::string WriteTrouble();

} // namespace velmora::SavedFiles
