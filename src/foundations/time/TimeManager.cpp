/*
 * Works out days, weeks and distances between dates, and turns seconds left into texts. The texts
 * share Countdown, which splits the seconds into days, hours, minutes and seconds; each function
 * then picks a format by size. Only ShowTimeTextOptimal changes a countdown, which its caller
 * holds.
 */
#include "foundations/time/TimeManager.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <algorithm>

namespace velmora::TimeManager {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

struct Countdown {
    explicit Countdown(std::int64_t remaining) : total(std::max<std::int64_t>(remaining, 0)) {}

    /// The hours take at least `hourDigits` digits.
    std::string AsClock(int hourDigits) const { return fmt::format("{:0{}}:{}", hours, hourDigits, AsMinutes()); }
    std::string AsMinutes() const { return fmt::format("{:02}:{:02}", minutes, seconds); }

    // Declared first, because the members below are computed from it in this order. 90061 gives 1
    // day, 1 hour, 1 minute and 1 second.
    std::int64_t total;
    std::int64_t days = total / Day;
    std::int64_t hours = total % Day / Hour;
    std::int64_t minutes = total % Hour / Minute;
    std::int64_t seconds = total % Minute;
};

DateTime FirstMondayOfMonth(DateTime date)
{
    const DateTime first(date.Year(), date.Month(), 1);
    // Sunday counts as 0. A month that starts on a Sunday gives 8 % 7 = 1 and so the 2nd; one that
    // starts on a Monday gives 0, and on a Saturday 2, the 3rd.
    return first.AddDays((8 - static_cast<int>(first.Weekday())) % 7);
}

} // namespace

DateTime GetCurrentRealTime()
{
    return Device::Current().GetClock().Now();
}

bool IsPassTheDay(DateTime oldTime, DateTime currentTime)
{
    return currentTime.Date() > oldTime.Date();
}

DateTime ParseTimeStartDay(DateTime time)
{
    return DateTime(time.Date().Ticks());
}

DateTime ParseTimeStartWeek(DateTime time)
{
    const auto day = ParseTimeStartDay(time);
    Log::Info("time.DayOfWeek {}", day.Format("%A"));
    // Saturday, 6, goes back five days, while Sunday, 0, goes forward one.
    return day.AddDays(1 - static_cast<int>(day.Weekday()));
}

DateTime GetLastDayOfMonth(DateTime time)
{
    return {time.Year(), time.Month(), DateTime::DaysInMonth(time.Year(), time.Month())};
}

DateTime EndOfDay(DateTime param)
{
    return ParseTimeStartDay(param) + (TimeSpan::FromDays(1) - TimeSpan::FromMilliseconds(1));
}

int GetWeekNumberOfMonth(DateTime date)
{
    const auto day = date.Date();
    auto firstMonday = FirstMondayOfMonth(day);
    if (firstMonday > day) {
        // Taking the day number off lands on the last day of the month before: the 3rd minus 3
        // days.
        firstMonday = FirstMondayOfMonth(day.AddDays(-day.Day()));
    }
    // With the first Monday on the 6th, the 12th is 6 days on and in week 1, the 13th in week 2.
    return (day - firstMonday).Days() / 7 + 1;
}

std::int64_t TimeLeftPassTheDay(DateTime currentTime)
{
    return CaculateTime(currentTime, currentTime.Date().AddDays(1));
}

std::int64_t CaculateTime(DateTime oldTime, DateTime newTime)
{
    // Part of a second is cut off, so 1.9 s gives 1.
    return std::abs((newTime - oldTime).ticks / TimeSpan::TicksPerSecond);
}

std::int64_t CaculatePing(DateTime oldTime, DateTime newTime)
{
    return (newTime - oldTime).ticks / TimeSpan::TicksPerMillisecond;
}

std::string ShowTime(std::int64_t remainingTime)
{
    const Countdown left(remainingTime);
    if (left.days > 0) {
        return fmt::format("{} Day {} Hour", left.days, left.hours);
    }
    return left.AsClock(left.hours > 0 ? 1 : 2);
}

std::string ShowTime2(std::int64_t remainingTime)
{
    return remainingTime < Hour ? Countdown(remainingTime).AsMinutes() : ShowTime(remainingTime);
}

std::string ShowTime3(std::int64_t remainingTime)
{
    const Countdown left(remainingTime);
    return left.days > 0 ? fmt::format("{} Days", left.days) : left.AsClock(2);
}

std::string ShowMinutesTime(std::int64_t remainingTime)
{
    return Countdown(remainingTime < Minute ? remainingTime : 0).AsMinutes();
}

std::string ToDateTimeString(std::int64_t seconds)
{
    const Countdown left(seconds);
    // The raw value is compared, so a negative one ends up here and reads 0 s.
    if (seconds < Minute) {
        return fmt::format("{} s", left.seconds);
    }
    // Hours are not wrapped at a day: 90000 reads 25h:00m:00s.
    return seconds < Hour ? fmt::format("{}m:{:02}s", left.minutes, left.seconds)
                          : fmt::format("{}h:{:02}m:{:02}s", seconds / Hour, left.minutes, left.seconds);
}

void ShowTime(Text& remainingTime_Text, std::int64_t remainingTime)
{
    const Countdown left(remainingTime);
    if (remainingTime < Minute) {
        remainingTime_Text.SetText(std::to_string(left.seconds));
    } else if (remainingTime < Hour) {
        remainingTime_Text.SetText(fmt::format("{}:{:02}", left.minutes, left.seconds));
    } else if (remainingTime < Day) {
        remainingTime_Text.SetText(left.AsClock(1));
    }
}

void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow)
{
    remainingTime -= Time::UnscaledDelta();
    timer += Time::UnscaledDelta();
    // Exactly one day left already counts as the short period.
    const float period = remainingTime > Day ? Hour : 1;
    if (timer >= period) {
        textShow.SetText(ShowTime(static_cast<std::int64_t>(remainingTime)));
        timer = 0;
    }
}

} // namespace velmora::TimeManager
