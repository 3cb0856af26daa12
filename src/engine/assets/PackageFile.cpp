/*
 * Writes and reads the bytes of a package. `Split` moves a view along them: each helper checks
 * that enough is left and cuts its piece off the front, so the calls must follow the order in
 * which `Join` wrote. Names and contents are copied only when they enter the map.
 */
#include "engine/assets/PackageFile.h"

namespace velmora::PackageFile {
namespace {

constexpr std::string_view Signature = "VELMORA\1";
constexpr int NumberBytes = 4;

void PutNumber(std::string& out, std::size_t number)
{
    for (int i = 0; i < NumberBytes; ++i) {
        // The cast keeps the lowest 8 bits, so 300 goes out as the bytes 44, 1, 0, 0.
        out += static_cast<char>(number >> 8 * i);
    }
}

void PutText(std::string& out, std::string_view text)
{
    PutNumber(out, text.size());
    out += text;
}

std::string_view Take(std::string_view& rest, std::size_t count)
{
    if (count > rest.size()) {
        throw PackageError("The package is cut short");
    }
    const auto taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::size_t TakeNumber(std::string_view& rest)
{
    const auto bytes = Take(rest, NumberBytes);
    std::size_t number = 0;
    for (int i = 0; i < NumberBytes; ++i) {
        // Where char is signed, a byte from 128 up would be negative and set all the higher bits
        // without this cast.
        number |= std::size_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    }
    return number;
}

std::string_view TakeText(std::string_view& rest)
{
    const auto length = TakeNumber(rest);
    return Take(rest, length);
}

} // namespace

std::string Join(const Entries& entries)
{
    std::string out(Signature);
    PutNumber(out, entries.size());
    for (const auto& [name, bytes] : entries) {
        PutText(out, name);
        PutText(out, bytes);
    }
    return out;
}

Entries Split(std::string_view bytes)
{
    if (!bytes.starts_with(Signature)) {
        throw PackageError("This is not a package");
    }
    auto rest = bytes.substr(Signature.size());
    const auto count = TakeNumber(rest);
    if (bytes.size() > MaxBytes || count > MaxEntries) {
        throw PackageError("The package is too large");
    }
    Entries entries;
    for (std::size_t i = 0; i < count; ++i) {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const auto name = TakeText(rest);
        if (!entries.emplace(name, TakeText(rest)).second) {
            throw PackageError("The package holds a name twice");
        }
    }
    if (!rest.empty()) {
        throw PackageError("The package goes on after its last entry");
    }
    return entries;
}

} // namespace velmora::PackageFile
