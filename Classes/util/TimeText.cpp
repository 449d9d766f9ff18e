/*
 * Formats points in time and spans of time as text. Points in time go through the local calendar
 * and `strftime`, while spans are split by plain division and never touch a time zone. A failed
 * calendar conversion ends in an empty text or 0.
 */
#include "Classes/util/TimeText.h"

#include "Classes/util/Texts.h"

using nsCommon::StringFormat;

namespace {

constexpr int kHoursPerDay = 24;
// `tm_year` counts from 1900, so this is 1970.
constexpr int kEpochYear = 70;

std::string formatLocal(std::time_t time, const char* format) {
    std::tm local{};
    char text[64];
    if (!localtime_r(&time, &local)) return {};
    // `strftime` gives the number of characters written, which serves as the length; a result too
    // long for the buffer gives 0 and so an empty text.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

// Hours are not cut at a day: 90061 seconds split into 25, 1 and 1.
std::string formatDuration(const char* format, int64_t seconds) {
    return StringFormat(format, seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                        seconds % kSecondsPerMinute);
}

std::string withUnit(int64_t value, const char* unitKey) {
    return std::to_string(value) + g_Text(unitKey);
}

}  // namespace

std::time_t g_GetCurTime() {
    return std::time(nullptr);
}

std::time_t g_GetNextTimeByH(unsigned hour) {
    const std::time_t now = g_GetCurTime();
    std::tm local{};
    if (hour > kHoursPerDay || !localtime_r(&now, &local)) return 0;
    local.tm_hour = static_cast<int>(hour);
    local.tm_min = local.tm_sec = 0;
    // `mktime` normalises the fields, so hour 24 becomes the midnight that ends today.
    const std::time_t today = std::mktime(&local);
    // At 15:30, hour 18 is still today and hour 9 is tomorrow. Exactly on the hour, the answer is
    // the next day's.
    return today > now ? today : today + kSecondsPerDay;
}

bool copyFrom(std::tm& to, const std::tm& from) {
    to = from;
    return true;
}

std::string g_GetStringYMD(std::time_t time) {
    return formatLocal(time, "%F");
}

std::string g_GetStringYMDHM(std::time_t time) {
    return formatLocal(time, "%F %R");
}

std::string g_GetStringYMDHMS(std::time_t time) {
    return formatLocal(time, "%F %T");
}

std::string g_GetStringHMS(std::time_t time) {
    return formatLocal(time, "%T");
}

std::string g_GetStringMS(std::time_t time) {
    return formatLocal(time, "%_M:%_S");
}

std::string g_GetStringTHMS(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    // 07:03:09 is 25389 seconds into the day, which leaves 61011, or 16/56/51. At midnight itself
    // the text is 24/00/00.
    const int sinceMidnight = local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
    return g_GetStringRelativeTimeHMS(kSecondsPerDay - sinceMidnight);
}

std::string g_GetStringRelativeTimeHMS(int64_t seconds) {
    return formatDuration("%02d/%02d/%02d", seconds);
}

std::string g_GetStringRelativeTimeHMS_N(int64_t seconds) {
    return formatDuration("%02d:%02d:%02d", seconds);
}

std::string g_GetStringHMSBySecond(int64_t seconds) {
    return g_GetStringRelativeTimeHMS_N(seconds);
}

std::string g_GetStringCH(int64_t seconds) {
    return withUnit(seconds / kSecondsPerDay, "time_daily") +
           withUnit(seconds % kSecondsPerDay / kSecondsPerHour, "time_houre") +
           withUnit(seconds % kSecondsPerHour / kSecondsPerMinute, "time_min");
}

std::string g_GetStringIntervalTime(std::time_t time, int minAge) {
    const std::time_t now = g_GetCurTime();
    if (time < 0 || time >= now - minAge) return {};

    // Months and years turn over as on the calendar of the game's home zone, wherever the device is.
    constexpr int kHomeZoneOffset = 8 * kSecondsPerHour;
    const std::time_t age = now - time;
    // The age is read as a date counted from the epoch: 40 days become 10 February 1970, so
    // `tm_mon` is 1 and the text says one month.
    const std::time_t ageAsDate = age + kHomeZoneOffset;
    std::tm date{};
    if (!gmtime_r(&ageAsDate, &date)) return {};

    if (date.tm_year > kEpochYear) return withUnit(date.tm_year - kEpochYear, "time_year");
    if (date.tm_mon > 0) return withUnit(date.tm_mon, "time_month");
    // From here on the plain age counts. With the zone's offset, an age of 20 hours would already
    // pass for a day.
    if (age >= kSecondsPerDay) return withUnit(age / kSecondsPerDay, "time_date");
    if (age >= kSecondsPerHour) return withUnit(age / kSecondsPerHour, "time_houre_full");
    if (age >= kSecondsPerMinute) return withUnit(age / kSecondsPerMinute, "time_min_full");
    return {};
}
