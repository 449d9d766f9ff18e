#pragma once

// Dates and durations as screens show them. Times are seconds since 1970, shown in the device's zone; one that the
// calendar cannot hold gives the empty text.

#include <cstdint>
#include <ctime>
#include <string>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The device's clock.
std::time_t g_GetCurTime();
/// When the local clock next shows a full hour from 0 to 24; 0 for any other hour.
std::time_t g_GetNextTimeByH(unsigned hour);
bool copyFrom(std::tm& to, const std::tm& from);

std::string g_GetStringYMD(std::time_t time);     ///< 2013-01-05
std::string g_GetStringYMDHM(std::time_t time);   ///< 2013-01-05 07:03
std::string g_GetStringYMDHMS(std::time_t time);  ///< 2013-01-05 07:03:09
std::string g_GetStringHMS(std::time_t time);     ///< 07:03:09
std::string g_GetStringMS(std::time_t time);      ///< " 3: 9"
std::string g_GetStringTHMS(std::time_t time);    ///< 16/56/51, until midnight

std::string g_GetStringRelativeTimeHMS(int64_t seconds);    ///< 25/01/01
std::string g_GetStringRelativeTimeHMS_N(int64_t seconds);  ///< 25:01:01
std::string g_GetStringHMSBySecond(int64_t seconds);        ///< 25:01:01
std::string g_GetStringCH(int64_t seconds);                 ///< Days, hours and minutes, with their units.

/// How long ago `time` was, in its largest unit. Empty when that is not more than `minAge` seconds, or under a minute.
std::string g_GetStringIntervalTime(std::time_t time, int minAge);
