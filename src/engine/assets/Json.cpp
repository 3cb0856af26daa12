/*
 * Parses text into `Json` values and writes them back, keeping nlohmann/json out of the header.
 * Parsing runs that library's event parser over a `Reader`, which keeps a stack of the containers
 * still open and hands each finished value to the innermost one. Writing goes through a temporary
 * library document, which is then dumped. The accessors answer a wrong kind with a fallback, or
 * with one shared null on which further lookups can be chained.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t DeepestNesting = 64;

// It has to be the same object each time, because `Has` recognises an absent member by this
// address.
const Json& Null()
{
    static const Json null;
    return null;
}

/// Builds a `Json` straight from the parser's events.
struct Reader final : Document::json_sax_t {
    struct Open {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    // With nothing open the value is the whole result. In an object it fills the member that `key`
    // has just added, and in an array it goes last.
    bool Take(Json value)
    {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    // Returning false makes the parser stop.
    bool Begin(bool isObject)
    {
        open.push_back({isObject});
        return open.size() <= DeepestNesting;
    }

    bool End()
    {
        // The container leaves the stack before `Take` runs, so that `Take` finds its parent on
        // top and not the container itself.
        Open closed = std::move(open.back());
        open.pop_back();
        return Take(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    bool null() override { return Take({}); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return Take(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // 9223372036854775807 still fits and stays an integer. One more becomes a double, for
        // which `IsInteger` is false.
        return Take(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Take(value); }
    bool string(std::string& value) override { return Take(std::move(value)); }
    bool binary(Document::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Begin(true); }
    bool start_array(std::size_t) override { return Begin(false); }
    bool end_object() override { return End(); }
    bool end_array() override { return End(); }
    bool key(std::string& name) override
    {
        // The null holds the place until `Take` gets the value. A repeated name adds a second
        // member, and lookups then find the first.
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override
    {
        error = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

    std::vector<Open> open;
    Json result;
    // Stays as it is when `Begin` refuses a level, since the parser does not call `parse_error`
    // for that.
    std::string error = "nested too deeply";
};

Document ToDocument(const Json& json)
{
    if (json.IsArray()) {
        auto array = Document::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToDocument(item));
        }
        return array;
    }
    if (json.IsObject()) {
        auto object = Document::object();
        for (const auto& [name, member] : json.Members()) {
            object[name] = ToDocument(member);
        }
        return object;
    }
    if (json.IsNumber()) {
        // Integers stay integers, so 3 is written as 3 and not 3.0. A double that is not finite is
        // written as 0.0, the fallback of `AsDouble`.
        return json.IsInteger() ? Document(json.AsInt64()) : Document(json.AsDouble());
    }
    if (json.IsString()) {
        return json.AsString();
    }
    return json.IsBool() ? Document(json.AsBool()) : Document();
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    Reader reader;
    // Anything but whitespace after the first value is an error too.
    if (Document::sax_parse(text, &reader)) {
        return std::move(reader.result);
    }
    if (error) {
        *error = reader.error;
    }
    return std::nullopt;
}

std::string Json::Dump(bool pretty) const
{
    // An indent of -1 puts everything on one line. Text beyond ASCII is written unescaped, and
    // without `replace` the library would throw on bytes that are not UTF-8.
    return ToDocument(*this).dump(pretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? std::get<bool>(value) : fallback;
}

int Json::AsInt(int fallback) const
{
    // Whole doubles count as well: 3.0 gives 3, while 3000000000 does not fit a 32-bit int and
    // gives the fallback.
    const std::int64_t wide = AsInt64(fallback);
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const
{
    // 2 to the power of 53, or 9007199254740992. Beyond it a double can no longer tell
    // neighbouring whole numbers apart.
    constexpr double LargestExact = 1LL << std::numeric_limits<double>::digits;
    if (const auto* real = std::get_if<double>(&value)) {
        // NaN fails the first test, as it equals nothing, and infinity fails the second, so the
        // cast only gets values that fit. 2.5 gives the fallback.
        return std::trunc(*real) == *real && std::abs(*real) <= LargestExact ? static_cast<std::int64_t>(*real)
                                                                             : fallback;
    }
    return IsInteger() ? std::get<std::int64_t>(value) : fallback;
}

float Json::AsFloat(float fallback) const
{
    // The range is checked while the number is still a double, because casting one too large for a
    // float is undefined. 1e300 gives the fallback.
    const double wide = AsDouble(fallback);
    return std::abs(wide) <= std::numeric_limits<float>::max() ? static_cast<float>(wide) : fallback;
}

double Json::AsDouble(double fallback) const
{
    if (const auto* real = std::get_if<double>(&value)) {
        return std::isfinite(*real) ? *real : fallback;
    }
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : fallback;
}

std::string Json::AsString(std::string_view fallback) const
{
    return IsString() ? std::get<std::string>(value) : std::string(fallback);
}

const Json::Array& Json::Items() const
{
    // Outlives the call, so a reference to it can be returned for any other kind.
    static const Array none;
    return IsArray() ? std::get<Array>(value) : none;
}

const Json::Object& Json::Members() const
{
    static const Object none;
    return IsObject() ? std::get<Object>(value) : none;
}

bool Json::Has(std::string_view name) const
{
    // Compares addresses and not values, so a member that is present but null still counts.
    return &(*this)[name] != &Null();
}

const Json& Json::operator[](std::string_view name) const
{
    // A linear search, so its cost grows with the number of members.
    const auto found = std::ranges::find(Members(), name, &Member::first);
    return found == Members().end() ? Null() : found->second;
}

const Json& Json::operator[](std::size_t index) const
{
    return index < Items().size() ? Items()[index] : Null();
}

Json& Json::Set(std::string name, Json member)
{
    auto& members = IsObject() ? std::get<Object>(value) : value.emplace<Object>();
    // A replaced member keeps its place in the order, and only a new name goes to the end.
    if (const auto found = std::ranges::find(members, name, &Member::first); found != members.end()) {
        found->second = std::move(member);
    } else {
        members.emplace_back(std::move(name), std::move(member));
    }
    return *this;
}

Json& Json::Push(Json item)
{
    (IsArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // The kinds must match too, so the integer 1 differs from the double 1.0. Objects with the
    // same members in another order also differ.
    return value == other.value;
}

} // namespace velmora
