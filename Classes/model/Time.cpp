/*
 * Loads the server's calendar date, writes it as text, and converts between clock times and
 * seconds and between dates and days of the year. Months count from 0 but days of the month from
 * 1, and both directions of the day conversion rely on that.
 */
#include "Classes/model/Time.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "common/text/StringFormat.h"

namespace {

constexpr int kMonths = 12;
constexpr std::array<unsigned, kMonths> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr unsigned kLastDayOfYear = 366;

}  // namespace

void Time::UpdateData(Json json) {
    if (json.isNull()) return;
    json.read("date", date);
    json.read("day", day);
    json.read("hours", hours);
    json.read("minutes", minutes);
    json.read("month", month);
    json.read("seconds", seconds);
    json.read("time", time);
    json.read("timezoneOffset", timezoneOffset);
    json.read("year", year);
    unloaded = false;
}

std::string Time::GetStringYMDHM() const {
    // Year 124 and month 0 give "2024-01". Widening to 64 bits first keeps extreme values from
    // overflowing in the sums.
    return nsCommon::StringFormat("20%d-%02d-%02d %02d:%02d", int64_t{year} - 100, int64_t{month} + 1, date, hours,
                                  minutes);
}

std::string Time::GetStringDHM() const {
    return nsCommon::StringFormat("%02d:%02d:%02d", hours, minutes, seconds);
}

std::string Time::GetStringHM() const {
    return nsCommon::StringFormat("%02d:%02d", hours, minutes);
}

int Time::HMSToSecond(const Time& time) {
    return time.hours * 3600 + time.minutes * 60 + time.seconds;
}

// 3725 becomes 1:02:05. Hours don't wrap at a day, so 90000 gives 25 hours.
Time Time::SecondToHMS(int seconds) {
    Time time;
    time.hours = seconds / 3600;
    time.minutes = seconds % 3600 / 60;
    time.seconds = seconds % 60;
    return time;
}

int Time::MDToDay(const Time& time) {
    // March 1 is month 2, date 1: 31 + 28 + 1 = 60. The clamp keeps the end of the sum inside the
    // table.
    return std::accumulate(kMonthLengths.begin(), kMonthLengths.begin() + std::clamp(time.month, 0, kMonths),
                           time.date);
}

void DayToMD(unsigned day, Time& time) {
    if (day > kLastDayOfYear) return;
    // Day 60 loses 31, then 28, and stops at month 2 with 1 left. The comparison is strict so that
    // day 31 stays January 31.
    for (time.month = 0; time.month < kMonths && day > kMonthLengths[time.month]; ++time.month) {
        day -= kMonthLengths[time.month];
    }
    time.date = static_cast<int>(day);
}
