/*
 * Builds, parses, prints and adds spans, which are one signed 64-bit count of ticks. The `From...`
 * functions all end in `FromMilliseconds`, so NaN and range are checked in one place. Printing
 * runs a pattern through `SplitPattern` and turns each step into text with `Field`. Parsing reads
 * through a `TextScanner` and asks it for success once, after the last read.
 */
#include "engine/core/time_span.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/text_scanner.h"
#include "engine/core/time_pattern.h"

namespace engine {
namespace {

constexpr int kMostDays = TimeSpan::MaxValue().Days();

[[noreturn]] void Overflow() { throw std::overflow_error("The time span is too long"); }

std::string Field(TimeSpan span, PatternStep step) {
  if (step.run == 0) return {step.character};
  switch (step.character) {
    case 'd':
      return PaddedField(span.Days(), step.run);
    case 'h':
      return PaddedField(span.Hours(), step.run);
    case 'm':
      return PaddedField(span.Minutes(), step.run);
    case 's':
      return PaddedField(span.Seconds(), step.run);
    // Only 'f' gets here, since `ToString` names no field letters besides d, h, m, s and f.
    default:
      return FractionField(span, step.run);
  }
}

std::string StandardPattern(TimeSpan span) {
  // The sign, dots and colons are not field letters, so they pass through as literals. The sign
  // has to be written here because `PaddedField` drops it: -90 seconds gives `-hh:mm:ss`, then
  // `-00:01:30`.
  return fmt::format("{}{}hh:mm:ss{}", span.Ticks() < 0 ? "-" : "", span.Days() != 0 ? "d." : "",
                     span.Ticks() % TimeSpan::kTicksPerSecond != 0 ? ".fffffff" : "");
}

/// Reads what follows the hours.
TimeSpan ReadTime(TextScanner& scanner, int hours) {
  scanner.Demand(scanner.Skip(":"));
  const int minutes = scanner.Number(1, 2);
  const int seconds = scanner.Skip(":") ? scanner.Number(1, 2) : 0;
  // Hours past 23 are refused, not carried into days: `25:00` does not parse, while `1.01:00`
  // does.
  scanner.Demand(hours < 24 && minutes < 60 && seconds < 60);
  return TimeSpan(hours, minutes, seconds) + TimeSpan(scanner.Skip(".") ? scanner.FractionTicks() : 0);
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // `24LL` makes the whole sum 64-bit, which no `int` arguments can overflow. Only the step to
  // ticks needs a check.
  const std::int64_t total = (((days * 24LL + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
  if (__builtin_mul_overflow(total, kTicksPerMillisecond, &ticks_)) Overflow();
}

TimeSpan TimeSpan::FromDays(double days) { return FromMilliseconds(days * 86'400'000); }
TimeSpan TimeSpan::FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  if (std::isnan(milliseconds)) throw std::invalid_argument("A time span cannot be NaN");
  // Tested before rounding, because `llround` has no defined result for a value that does not fit.
  // Infinity is caught here too.
  if (std::abs(milliseconds) > double(INT64_MAX / kTicksPerMillisecond)) Overflow();
  return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  TextScanner scanner(Trim(text));
  const bool negative = scanner.Skip("-");
  const int first = scanner.Number(1, 8);
  const bool hasDays = scanner.AtEnd() || scanner.Skip(".");
  // `3` and `3.04:05` begin with days, `3:04` with hours. The dot is looked for in the text
  // because the scanner has already passed it; so `3.` still demands a time and fails.
  const bool hasTime = Contains(text, ".") || !scanner.AtEnd();
  const TimeSpan time = hasTime ? ReadTime(scanner, hasDays ? scanner.Number(1, 2) : first) : Zero();
  // The longest span has 10675199 whole days and a part of another. Refusing that count leaves
  // room for any time under 24 hours, so the sum below cannot overflow.
  if (!scanner.Succeeded() || first >= kMostDays) return std::nullopt;
  const TimeSpan span = time + FromDays(hasDays ? first : 0);
  return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  // The standard pattern always contains `hh:mm:ss`, so this calls itself only once.
  if (pattern.empty()) return ToString(StandardPattern(*this));
  std::string text;
  for (const PatternStep step : SplitPattern(pattern, "dhmsf")) text += Field(*this, step);
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  TimeSpan sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum.ticks_)) Overflow();
  return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  TimeSpan difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference.ticks_)) Overflow();
  return difference;
}

}  // namespace engine
