/*
 * Converts between calendar dates, 100 ns ticks, Unix seconds and a stored 64-bit form. New dates
 * go through the tick constructor, which clamps to the calendar, so later steps can count on ticks
 * from 0 to MaxTicks. Ticks hold the wall-clock reading for their kind, and the zone offset is
 * applied only when the kind changes or a local date is stored or read back.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>

namespace velmora {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 9999-12-31. It lies below 2^62, which leaves the top two bits free for the
// kind.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int KindShift = 62;
constexpr std::int64_t TicksRange = std::int64_t{1} << KindShift;

chrono::year_month_day CalendarDate(std::int64_t ticks)
{
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::int64_t MidnightTicks(int year, int month, int day)
{
    // Only the year and month are clamped. A day past the month's end runs on, so 30 February 2023
    // becomes 2 March.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / day;
    return (date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay;
}

std::time_t UnixTime(std::int64_t ticks)
{
    return ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t ZoneOffsetAt(std::int64_t utcTicks)
{
    const std::time_t time = UnixTime(utcTicks);
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts.tm_gmtoff * TimeSpan::TicksPerSecond;
}

// Where clocks go back from +2 to +1 at 01:00 UTC, a local 01:30 first reads +1, giving 00:30 UTC.
// There +2 still holds, so the result is 23:30 the evening before.
std::int64_t LocalToUtcTicks(std::int64_t ticks)
{
    // The offset belongs to the moment that is being looked for, so the first one is only a guess.
    return ticks - ZoneOffsetAt(ticks - ZoneOffsetAt(ticks));
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind)
{}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(MidnightTicks(year, month, day) + TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second).ticks,
               kind)
{}

DateTime DateTime::MaxValue()
{
    return DateTime(MaxTicks);
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::int64_t DateTime::ToBinary() const
{
    const std::int64_t stored = kind == DateTimeKind::Local ? LocalToUtcTicks(ticks) : ticks;
    // Local is 2 and so sets the sign bit, which is how FromBinary knows it. The mask wraps ticks
    // before year 1 to the top of the 62-bit range: -1 becomes 2^62 - 1.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored & (TicksRange - 1)) |
                                     static_cast<std::uint64_t>(kind) << KindShift);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t value)
{
    std::int64_t stored = value & (TicksRange - 1);
    if (value >= 0) {
        const auto kind = value >= TicksRange ? DateTimeKind::Utc : DateTimeKind::Unspecified;
        return stored <= MaxTicks ? std::optional(DateTime(stored, kind)) : std::nullopt;
    }
    // In UTC, a local date at either end of the calendar can lie up to a day outside it.
    if (stored > TicksRange - TimeSpan::TicksPerDay) {
        stored -= TicksRange;
    }
    if (stored > MaxTicks + TimeSpan::TicksPerDay) {
        return std::nullopt;
    }
    return DateTime(stored + ZoneOffsetAt(stored), DateTimeKind::Local);
}

std::string DateTime::ToStoredText() const
{
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::FromStoredText(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses trailing characters, so "12x" gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? FromBinary(value) : std::nullopt;
}

int DateTime::Year() const
{
    return int{CalendarDate(ticks).year()};
}

int DateTime::Month() const
{
    return static_cast<int>(unsigned{CalendarDate(ticks).month()});
}

int DateTime::Day() const
{
    return static_cast<int>(unsigned{CalendarDate(ticks).day()});
}

DayOfWeek DateTime::Weekday() const
{
    // The cast relies on DayOfWeek counting from Sunday as 0, as c_encoding does.
    return static_cast<DayOfWeek>(chrono::weekday(CalendarDate(ticks)).c_encoding());
}

DateTime DateTime::ToUniversalTime() const
{
    return kind == DateTimeKind::Utc ? *this : DateTime(LocalToUtcTicks(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    return kind == DateTimeKind::Local ? *this : DateTime(ticks + ZoneOffsetAt(ticks), DateTimeKind::Local);
}

double DateTime::ToUnixSeconds() const
{
    return TimeSpan{ToUniversalTime().ticks - UnixEpochTicks}.TotalSeconds();
}

std::string DateTime::Format(const char* pattern) const
{
    const std::time_t time = UnixTime(ticks);
    std::tm parts{};
    // The ticks are already wall-clock time, so gmtime_r splits them without adding the zone
    // offset a second time.
    gmtime_r(&time, &parts);
    std::array<char, 128> text;
    // strftime returns 0 when the text and its terminator do not fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

} // namespace velmora
