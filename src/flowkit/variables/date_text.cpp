/*
 * Converts between the texts that stand for dates and actual dates.
 */
#include "flowkit/variables/date_text.h"

#include "engine/core/number_parse.h"

namespace Flowkit::DateText {

using engine::DateTime;

std::string ToTicks(const std::string& text) {
  const auto date = DateTime::TryParse(text);
  return date ? std::to_string(date->Ticks()) : text;
}

// The codes must be tested before the number, or "-1" would be read as a count of ticks. Now and
// today are worked out at each read, so a stored code moves with the clock.
std::optional<DateTime> Read(const std::string& text) {
  if (text == kMinimum) return DateTime::MinValue();
  if (text == kMaximum) return DateTime::MaxValue();
  if (text == kNow) return DateTime::Now();
  if (text == kToday) return DateTime::Today();
  const auto ticks = engine::TryParseNumber<std::int64_t>(text);
  return ticks ? DateTime(*ticks) : DateTime::TryParse(text);
}

}  // namespace Flowkit::DateText
