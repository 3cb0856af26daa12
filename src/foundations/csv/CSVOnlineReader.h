#pragma once

#include "platform/Log.h"

#include <any>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Comma-separated text as rows of named cells, and rows as records. Numbers have a dot whatever the locale.
///
/// A record type lists its members in `static Members<T> Fields()` and, if it has any, `Properties()`, and gives its
/// name in `TypeName`.
namespace velmora::CSVOnlineReader {

using Row = std::map<std::string, std::string>;

/// Holds the calling thread until the download ends. The address is the setting `sheets.export_address`, in which
/// {0} and {1} take the document and {2} the tab. A failed download, or no address, is logged and gives no rows.
std::vector<Row> ReadGSheet(std::string_view sheet, int gid);
/// Understands quoted fields. Throws `std::out_of_range` at a line with more fields than the header.
std::vector<Row> ReadNew(std::string_view data);
/// A plain split, which skips lines whose first value is empty.
std::vector<Row> Read(std::optional<std::string_view> data);
/// `Read` of a file that ships with the game.
std::vector<Row> ReadResource(std::string_view name);

bool ParseBool(std::string_view cell);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// Throws `std::invalid_argument` when the cell is not a `Value`.
template <class Value>
Value ParseCell(const std::string& cell)
{
    if constexpr (std::is_same_v<Value, bool>) {
        return ParseBool(cell);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        const auto text = Trim(cell);
        const char* last = text.data() + text.size();
        Value value{};
        const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, value);
        if (error != std::errc() || end != last) {
            throw std::invalid_argument("'" + cell + "' is not a number that fits");
        }
        return value;
    } else if constexpr (requires { Value::Parse(cell); }) {
        return Value::Parse(cell);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return cell;
    } else {
        throw std::invalid_argument("It cannot be read from text");
    }
}

template <class T>
struct Member {
    template <class Value>
    Member(Value T::* field)
        : get([field](const T& obj) { return std::any(obj.*field); }),
          set([field](T& obj, const std::any& value) { obj.*field = std::any_cast<Value>(value); }),
          parse(ParseCell<Value>)
    {}

    template <class Value, class Argument>
    Member(Value (T::*getter)() const, void (T::*setter)(Argument))
        : get([getter](const T& obj) { return std::any((obj.*getter)()); }),
          set([setter](T& obj, const std::any& value) { (obj.*setter)(std::any_cast<Value>(value)); })
    {}

    std::function<std::any(const T&)> get;
    /// Throws `std::bad_any_cast` for a value of another type.
    std::function<void(T&, const std::any&)> set;
    std::function<std::any(const std::string&)> parse;
};

template <class T>
using Members = std::map<std::string, Member<T>>;

template <class T>
void SetMember(const Members<T>& members, T& obj, const std::string& name, const std::any& value)
{
    if (const auto found = members.find(name); found != members.end()) {
        found->second.set(obj, value);
    }
}

/// Empty when there is no such member.
template <class T>
std::any GetMember(const Members<T>& members, const T& obj, const std::string& name)
{
    const auto found = members.find(name);
    return found == members.end() ? std::any() : found->second.get(obj);
}

template <class T>
void SetFieldValue(T& obj, const std::string& fieldName, const std::any& value)
{
    SetMember(T::Fields(), obj, fieldName, value);
}

template <class T>
std::any GetFieldValue(const T& obj, const std::string& fieldName)
{
    return GetMember(T::Fields(), obj, fieldName);
}

template <class T>
void SetPropertyValue(T& obj, const std::string& propName, const std::any& value)
{
    SetMember(T::Properties(), obj, propName, value);
}

template <class T>
std::any GetPropertyValue(const T& obj, const std::string& propName)
{
    return GetMember(T::Properties(), obj, propName);
}

/// A cell that does not parse is logged, and leaves its field as it was.
template <class T>
T& Populate(T& obj, const Row& row)
{
    Log::Write(Log::Level::Info, T::TypeName);
    for (const auto& [name, field] : T::Fields()) {
        try {
            if (const auto cell = row.find(name); cell != row.end()) {
                field.set(obj, field.parse(cell->second));
            }
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", name, failure.what());
        }
    }
    if (const auto extra = row.find("extend_data"); extra != row.end() && !extra->second.empty()) {
        Log::Write(Log::Level::Info, extra->second);
    }
    return obj;
}

template <class T>
T Create(const Row& row)
{
    T obj{};
    Populate(obj, row);
    return obj;
}

/// Leaves the object as it is; `Populate` fills one.
template <class T>
void ApplyRowToObject(T& /*obj*/, const Row& /*row*/)
{}

template <class Dictionary>
void SetOrAdd(Dictionary& dictionary, const typename Dictionary::key_type& key, typename Dictionary::mapped_type value)
{
    dictionary.insert_or_assign(key, std::move(value));
}

} // namespace velmora::CSVOnlineReader
