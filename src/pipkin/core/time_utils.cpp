/*
 * Converts between the device's clock, time stamps and text. The stamps are all measured from
 * `DEFAULT_DATE_UNIX` in one function, and its inverse adds the seconds back to the same date.
 */
#include "pipkin/core/time_utils.h"

#include "engine/core/rounding.h"
#include "engine/core/strings.h"

namespace Pipkin::TimeUtils {

using engine::DateTime;

double GetCurrentUnixTimestamp() { return GetUnixTimestampFromDateTime(DateTime::Now()); }

double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
  // Weeks are folded into days: 2 weeks and 3 days add 17.
  return GetUnixTimestampFromDateTime(
      DateTime::Now().AddDays(weeks * 7.0 + days).AddHours(hours).AddMinutes(minutes).AddSeconds(seconds));
}

double GetCurrentDayUnixTimestamp() {
  // Read once, so that the hour, minute and second taken away belong to the same moment.
  const DateTime now = DateTime::Now();
  return GetUnixTimestampFromDateTime(
      now.AddHours(-now.Hour()).AddMinutes(-now.Minute()).AddSeconds(-now.Second()));
}

double GetUnixTimestampFromDateTime(DateTime date) { return (date - DEFAULT_DATE_UNIX).TotalSeconds(); }

DateTime GetDateTimeFromUnixTime(double seconds) { return DEFAULT_DATE_UNIX.AddSeconds(seconds); }

// By itself, "t" asks for the short time, and not for the first letter of AM or PM.
std::string GetCurrentDateString(std::string_view format) {
  return DateTime::Now().ToString(format == FORMAT_SHORT ? "HH:mm" : format);
}

std::string GetFormatedTime(float durationInMinutes, std::string formatRule) {
  const auto span = engine::TimeSpan::FromMinutes(durationInMinutes);
  // For 90 minutes "{ss}" is 5400 and "{mm}" is 90, while "{h}" is 1, "{m}" is 30 and "{s}" is 0.
  // The braces keep "{h}" from matching inside "{hh}".
  const std::pair<const char*, double> tokens[] = {
      {"{ss}", span.TotalSeconds()}, {"{mm}", span.TotalMinutes()}, {"{hh}", span.TotalHours()},
      {"{s}", span.Seconds()},       {"{m}", span.Minutes()},       {"{h}", span.Hours()}};
  for (const auto& [token, amount] : tokens) {
    formatRule = engine::Replace(formatRule, token, std::to_string(engine::SaturatingCast(amount)));
  }
  return formatRule;
}

}  // namespace Pipkin::TimeUtils
