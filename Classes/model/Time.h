#pragma once

#include <string>

#include "common/json/Json.h"

/// A calendar date as the server writes it. Its arithmetic knows no leap years.
struct Time {
    int date = 0;  ///< Day of the month.
    int day = 0;   ///< Day of the week.
    int hours = 0;
    int minutes = 0;
    int month = 0;  ///< 0 is January.
    int seconds = 0;
    double time = 0;
    int timezoneOffset = 0;
    int year = 0;  ///< Since 1900.
    bool unloaded = true;

    Time() = default;
    explicit Time(Json json) { UpdateData(json); }
    void UpdateData(Json json);

    std::string GetStringYMDHM() const;
    std::string GetStringDHM() const;
    std::string GetStringHM() const;

    static int HMSToSecond(const Time& time);
    static Time SecondToHMS(int seconds);
    /// The day of the year.
    static int MDToDay(const Time& time);
};

/// Sets the month and the day of the month from a day of the year.
void DayToMD(unsigned day, Time& time);
