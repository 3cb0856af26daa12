/*
 * Stores one value per file as a small JSON object, scrambled by XOR with the device id.
 * `SaveData` dumps, scrambles and writes; `LoadData` goes the other way and falls back to the
 * caller's value. The file's name comes from the slot's name through the same scrambling, so
 * another id leads to other files.
 */
#include "foundations/saves/SaveUtility.h"

#include "engine/assets/Json.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <array>

namespace velmora::GameTool {

namespace {

constexpr auto Extension = ".dat";
// Indexed by `eData`, so the order must match. Renaming an entry changes its file's name, and
// values saved before are no longer found.
constexpr std::array SlotNames{"None", "Diamond", "Gold", "MuteAll", "PushAlarm", "SoundFX", "MusicFX", "Vibration"};

Files::Path PathOf(eData slot)
{
    using Codec = SaveUtility<int>;
    const auto name = Codec::ByteString(Codec::ToByte(SlotNames.at(static_cast<std::size_t>(slot))));
    return Device::Current().DataFolder() / (name + Extension);
}

void Require(const Files::Result& result)
{
    if (!result) {
        throw std::runtime_error(result.error);
    }
}

// The caller's value, its default, is touched only by a value that reads whole.
bool Take(const Json& stored, bool& value)
{
    if (!stored.IsBool()) {
        return false;
    }
    value = stored.AsBool(value);
    return true;
}

bool Take(const Json& stored, int& value)
{
    const int read = stored.AsInt(value);
    // Comparing with the 64-bit reading refuses numbers that do not fit: 3000000000 is whole, but
    // no int equals it.
    if (!stored.IsInteger() || stored.AsInt64() != read) {
        return false;
    }
    value = read;
    return true;
}

} // namespace

template <class T>
void SaveUtility<T>::SaveData(eData filename, T vl)
{
    value = vl;
    Require(Files::Write(PathOf(filename), ToByte(Json().Set("value", value).Dump())));
}

template <class T>
void SaveUtility<T>::LoadData(eData filename, T& vl)
{
    const auto path = PathOf(filename);
    if (Files::Exists(path)) {
        // A failed read becomes empty text, which is not valid JSON, and so is treated like
        // damaged content.
        const auto stored = Json::Parse(ByteToString(Files::Read(path).value_or("")));
        if (stored && Take((*stored)["value"], vl)) {
            return;
        }
        // A damaged file that cannot be moved away is not overwritten either.
        const auto aside = Files::SetAside(path);
        if (!aside) {
            Log::Warning("The saved value in {} cannot be read, nor set aside", path.string());
            return;
        }
        Log::Warning("The saved value in {} cannot be read; it is kept as {}", path.string(), aside->string());
        Files::NoteUnreadable(aside->string());
    }
    // Reached without a file, or once the damaged one has been moved away.
    SaveData(filename, vl);
}

template <class T>
const std::string& SaveUtility<T>::GetUDID()
{
    return Device::Current().DeviceId();
}

template <class T>
std::string SaveUtility<T>::ToByte(std::string input)
{
    const auto& key = GetUDID();
    for (std::size_t i = 0; i < input.size(); ++i) {
        // XOR undoes itself: 65 with a key byte of 3 gives 66, and 66 with 3 gives 65 again. The
        // key repeats over longer input and must not be empty.
        input[i] = static_cast<char>(input[i] ^ key[i % key.size()]);
    }
    return input;
}

template <class T>
std::string SaveUtility<T>::ByteToString(std::string data)
{
    return ToByte(std::move(data));
}

template <class T>
std::string SaveUtility<T>::ByteString(std::string_view data)
{
    std::string text;
    for (const char byte : data) {
        // Digits are valid in any file name, which raw scrambled bytes are not. The cast keeps
        // byte 200 from becoming "-56" where char is signed.
        text += std::to_string(static_cast<unsigned char>(byte));
    }
    return text;
}

// The members are defined in this file, so another `T` needs its own line here.
template class SaveUtility<int>;
template class SaveUtility<bool>;

void SaveGameManager::DeleteAllSave()
{
    for (const auto& path : Files::List(Device::Current().DataFolder())) {
        if (path.string().ends_with(Extension)) {
            // The first failure ends the loop and leaves the files after it. Values already in
            // memory are not touched.
            Require(Files::Remove(path));
        }
    }
}

} // namespace velmora::GameTool
