#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Time stamps are seconds since the start of 1970 on the device's local clock.
namespace Pipkin::TimeUtils {

inline const engine::DateTime DEFAULT_DATE_UNIX(1970, 1, 1);
inline constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
inline constexpr std::string_view FORMAT_SHORT = "t";

double GetCurrentUnixTimestamp();
double GetCurrentUnixTimestampWithExtraTime(int weeks = 0, int days = 0, int hours = 0, int minutes = 0,
                                            int seconds = 0);
/// The last midnight, plus the present fraction of a second.
double GetCurrentDayUnixTimestamp();
double GetUnixTimestampFromDateTime(engine::DateTime date);
engine::DateTime GetDateTimeFromUnixTime(double seconds);

std::string GetCurrentDateString(std::string_view format);

/// Fills in "{hh}", "{mm}" and "{ss}" with whole totals, and "{h}", "{m}" and "{s}" with what a clock would
/// show, all without padding.
std::string GetFormatedTime(float durationInMinutes, std::string formatRule);

}  // namespace Pipkin::TimeUtils
