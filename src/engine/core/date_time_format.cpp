/*
 * Writes a date as text. ToString first expands a standard one-letter pattern, then splits the
 * result into steps, and Field turns each step into digits, a name or a literal character. The
 * patterns that a culture supplies are split as they stand and not expanded again.
 */
#include "engine/core/date_time.h"
#include "engine/core/time_pattern.h"

namespace engine {
namespace {

constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

/// One or two letters give the number, three the short name, more the whole name.
std::string NumberOrName(int number, std::string_view name, int run) {
  return run <= 2 ? PaddedField(number, run) : std::string(run == 3 ? name.substr(0, 3) : name);
}

std::string Field(DateTime date, PatternStep step) {
  const int run = step.run;
  // A run of 0 marks a character to be written as it is.
  if (run == 0) return {step.character};
  switch (step.character) {
    case 'y':
      // One or two letters keep the last two digits of the year: 2024 gives 24.
      return PaddedField(run <= 2 ? date.Year() % 100 : date.Year(), run);
    case 'M':
      return NumberOrName(date.Month(), kMonthNames[date.Month() - 1], run);
    case 'd':
      return NumberOrName(date.Day(), NameOf(date.GetDayOfWeek()), run);
    case 'H':
      return PaddedField(date.Hour(), run);
    case 'h':
      // Midnight and noon both read 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 +
      // 1 = 1.
      return PaddedField((date.Hour() + 11) % 12 + 1, run);
    case 'm':
      return PaddedField(date.Minute(), run);
    case 's':
      return PaddedField(date.Second(), run);
    case 'f':
      return FractionField(date.TimeOfDay(), run);
    default:
      return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, run);
  }
}

std::string Expand(std::string_view pattern, const Culture& culture) {
  // A letter is a standard form only when it is the whole pattern, so "d" is the short date while
  // "d/M" starts with the day.
  if (pattern.empty() || pattern == "G") return culture.shortDatePattern + " " + culture.longTimePattern;
  if (pattern == "d") return culture.shortDatePattern;
  if (pattern == "T") return culture.longTimePattern;
  if (pattern == "F") return culture.fullDateTimePattern;
  if (pattern == "s") return "yyyy-MM-ddTHH:mm:ss";
  return std::string(pattern);
}

}  // namespace

// The remainder keeps the index inside the table for any value.
std::string_view NameOf(DayOfWeek day) { return kDayNames[unsigned(day) % 7]; }

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
  std::string text;
  for (const PatternStep step : SplitPattern(Expand(pattern, culture), "yMdHhmsft"))
    text += Field(*this, step);
  return text;
}

}  // namespace engine
