#pragma once

#include "platform/DateTime.h"

namespace velmora {
class Text;
}

/// Date arithmetic and countdown texts. Durations are whole seconds.
namespace velmora::TimeManager {

/// The device's local date, which the player can change.
DateTime GetCurrentRealTime();
bool IsPassTheDay(DateTime oldTime, DateTime currentTime);
DateTime ParseTimeStartDay(DateTime time);
/// The Monday of that week, where a week runs from Sunday.
DateTime ParseTimeStartWeek(DateTime time);
DateTime GetLastDayOfMonth(DateTime time);
/// 23:59:59.999.
DateTime EndOfDay(DateTime param);
/// Weeks count from the month's first Monday; the days before it belong to the month before.
int GetWeekNumberOfMonth(DateTime date);

std::int64_t TimeLeftPassTheDay(DateTime currentTime);
/// The distance, whichever is the later.
std::int64_t CaculateTime(DateTime oldTime, DateTime newTime);
/// Milliseconds, negative when `newTime` is the earlier.
std::int64_t CaculatePing(DateTime oldTime, DateTime newTime);

// A countdown that has run past its end reads as 0 in all of these.

/// "00:01:05", "1:00:07", "1 Day 1 Hour".
std::string ShowTime(std::int64_t remainingTime);
/// "01:05", "1:00:07", "1 Day 1 Hour".
std::string ShowTime2(std::int64_t remainingTime);
/// "00:01:05", "01:00:07", "1 Days".
std::string ShowTime3(std::int64_t remainingTime);
/// "00:05", and "00:00" from a minute up.
std::string ShowMinutesTime(std::int64_t remainingTime);
/// "7 s", "5m:07s", "1h:02m:05s".
std::string ToDateTimeString(std::int64_t seconds);

/// "5", "1:05", "1:00:07"; from a day up the text stays as it is.
void ShowTime(Text& remainingTime_Text, std::int64_t remainingTime);
/// Leaves the text as it is.
inline void ShowTimeOfText(Text&, std::int64_t) {}
/// Call it every frame: counts `remainingTime` down in real time, and rewrites the text once a second, or once an hour
/// while more than a day is left.
void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow);

} // namespace velmora::TimeManager
