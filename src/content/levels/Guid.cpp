/*
 * Converts between the text form of a GUID and its 16 bytes, which are kept in the order in which
 * their digits are written.
 */
#include "content/levels/Guid.h"

#include <stdexcept>

namespace velmora {
namespace {

// Returns -1 for anything but a hexadecimal digit, which Parse turns into an exception.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

constexpr std::size_t GroupedLength = 36;
constexpr std::size_t PlainLength = 32;

// Groups of 8-4-4-4-12 put the hyphens at 8, 8+1+4 = 13, 18 and 23.
bool IsHyphenPlace(std::size_t index)
{
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

Guid Guid::Parse(std::string_view text)
{
    if (text.size() == GroupedLength + 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, GroupedLength);
    }
    const bool grouped = text.size() == GroupedLength;
    if (!grouped && text.size() != PlainLength) {
        throw std::invalid_argument("not a GUID: " + std::string(text.substr(0, 40)));
    }
    Guid guid;
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (grouped && IsHyphenPlace(i)) {
            if (text[i] != '-') {
                throw std::invalid_argument("not a GUID: " + std::string(text));
            }
            continue;
        }
        const int value = DigitValue(text[i]);
        if (value < 0) {
            throw std::invalid_argument("not a GUID: " + std::string(text));
        }
        // `digit` counts only hexadecimal digits, so hyphens do not shift the bytes. For "a7" the
        // first digit stores 0xA0 and the second makes it 0xA7. Both accepted lengths leave 32
        // digits (36 - 4 hyphens), so the index ends at 15.
        auto& byte = guid.bytes.at(digit / 2);
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
        ++digit;
    }
    return guid;
}

std::string Guid::ToString() const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(GroupedLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Counted in bytes, two digits each: the first hyphen follows 4 bytes, or 8 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0xF];
    }
    return text;
}

} // namespace velmora
