#pragma once

#include "engine/Maths.h"
#include "engine/assets/Json.h"
#include "platform/Log.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Aids for the log. C++ cannot list a type's fields, so a type offers what is needed: `Fields()` for printing,
/// `ToJson()` and a static `FromJson(const Json&)` for the conversions.
namespace velmora::DebugTool {

/// What the log shows for a value: its formatted form or its name, and nothing when it is absent.
template <class T>
std::string TextOf(const T& value)
{
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (requires { value.has_value(); }) {
        return value ? TextOf(*value) : std::string();
    } else if constexpr (requires { value.Name(); }) {
        return std::string(value.Name());
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return {};
    }
}

struct Field {
    template <class T>
    Field(bool isPublic, std::string name, const T& value)
        : isPublic(isPublic), name(std::move(name)), value(TextOf(value))
    {}

    bool isPublic;
    std::string name;
    std::string value;
};

/// `message` in a colour tag. Alpha is not used.
template <class T>
std::string Color(const T& message, velmora::Color color)
{
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       TextOf(message));
}

/// Standard error cannot be cleared.
inline void ClearLog() {}

/// A line for each field, after an empty one for a thing with a name.
template <class T>
std::string GetInnerData(const T& data)
{
    std::string text = requires { data.Name(); } ? "\n" : "";
    if constexpr (requires { data.Fields(); }) {
        for (const Field& field : data.Fields()) {
            text += fmt::format("{} {}: {}\n", field.isPublic ? "Public" : "Private", field.name, field.value);
        }
    }
    return text;
}

template <class T>
void DebugPrint(const T& data)
{
    Log::Info("{}\n{}", TextOf(data), GetInnerData(data));
}

template <class T>
void DebugPrint(const T& data, velmora::Color color)
{
    Log::Info("{}\n{}", TextOf(data), Color(GetInnerData(data), color));
}

template <class T>
Json JsonOf(const T& data)
{
    if constexpr (requires { data.ToJson(); }) {
        return data.ToJson();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return data;
    } else {
        Json::Array items;
        for (const auto& item : data) {
            items.push_back(JsonOf(item));
        }
        return items;
    }
}

template <class T>
std::string ToJson(const T& data, bool isPretty)
{
    return JsonOf(data).Dump(isPretty);
}

/// Throws `std::invalid_argument` when the text is not JSON.
template <class T>
void FromJson(std::string_view jsonData, T& result)
{
    std::string error;
    const auto json = Json::Parse(jsonData, &error);
    if (!json) {
        throw std::invalid_argument(error);
    }
    result = T::FromJson(*json);
}

} // namespace velmora::DebugTool
