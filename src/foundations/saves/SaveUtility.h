#pragma once

#include <string>
#include <string_view>

namespace velmora::GameTool {

enum class eData { None, Diamond, Gold, MuteAll, PushAlarm, SoundFX, MusicFX, Vibration };

/// One int or bool in a file of its own, whose name and content are scrambled with the device's id. That binds the
/// file to the device; it keeps no secret.
template <class T>
class SaveUtility {
public:
    T value{};

    /// Throws when the file cannot be written, which leaves the old one whole.
    void SaveData(eData filename, T vl);
    /// Without a file `vl` stays as it is and is stored. A file that cannot be read is set aside first.
    void LoadData(eData filename, T& vl);

    static const std::string& GetUDID();
    /// Scrambles.
    static std::string ToByte(std::string input);
    /// Restores.
    static std::string ByteToString(std::string data);
    /// Each byte in decimal, joined.
    static std::string ByteString(std::string_view data);
};

namespace SaveGameManager {

/// Removes every ".dat" file directly in the data folder. Throws when one stays.
void DeleteAllSave();

} // namespace SaveGameManager

} // namespace velmora::GameTool
