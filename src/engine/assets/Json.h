#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

/// A JSON value that is cheap to include. Reading never throws: a missing member or element is null, and a value of
/// another kind gives the fallback. Members keep their order.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value))
    {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    /// `Json::Object{{"name", name}, {"level", 3}}`.
    Json(Object value);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    template <class Range>
    static Json ArrayOf(const Range& values)
    {
        return Array(values.begin(), values.end());
    }

    /// Nothing when the text is not JSON or is nested absurdly deep; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Bytes that are not UTF-8 are replaced.
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool(bool fallback = false) const;
    /// A number that is not whole or does not fit gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    /// Always finite.
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    /// Empty for another kind.
    const Array& Items() const;
    const Object& Members() const;

    bool Has(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// These turn a value of another kind into an object or an array first.
    Json& Set(std::string name, Json member);
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace velmora
