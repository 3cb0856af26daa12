#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// What the game asks of a Linux desktop.
namespace velmora::Desktop {

/// The game's own folders in the user's home.
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();
std::filesystem::path PicturesFolder();
/// Beside the program, or where an installation puts it.
std::filesystem::path AssetsFolder();

std::string DeviceId();
/// Whether an interface other than the loopback is up and has an address.
bool HasNetworkInterface();
/// Whether standard error goes to a terminal, a pipe or a file; a launcher sends it to the journal or nowhere.
bool IsErrorOutputRead();
/// Starts a program without a shell, and does not wait for it. False when it is not installed. When it ends with an
/// error, or is killed, `onFailed` runs on the thread that watched it.
bool Launch(std::vector<std::string> command, std::function<void()> onFailed = {});
bool OpenNetworkSettings();

} // namespace velmora::Desktop
