/*
 * Consumes a text from its front by shrinking the view `rest_`. The skipping methods leave it
 * alone when nothing matches, while the number readers record a failed demand and still return a
 * value, which counts only if `Succeeded` agrees.
 */
#include "engine/core/text_scanner.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/time_span.h"

namespace engine {

int TextScanner::CountDigits() const { return int(std::ranges::find_if_not(rest_, IsDigit) - rest_.begin()); }

bool TextScanner::Skip(std::string_view word) {
  if (!EqualsIgnoreCase(rest_.substr(0, word.size()), word)) return false;
  rest_.remove_prefix(word.size());
  return true;
}

bool TextScanner::SkipOneOf(std::string_view choices) {
  // The end is tested first because an empty piece would be found in any `choices`.
  if (AtEnd() || !Contains(choices, rest_.substr(0, 1))) return false;
  rest_.remove_prefix(1);
  return true;
}

void TextScanner::SkipBlanks() { rest_ = TrimStart(rest_); }

int TextScanner::Number(int fewest, int most) {
  // Digits beyond `most` stay for the next read: with 4, "20240131" gives 2024 and leaves "0131".
  const int count = std::min(CountDigits(), most);
  Demand(count >= fewest);
  int value = 0;
  for (const char digit : rest_.substr(0, count)) value = value * 10 + (digit - '0');
  rest_.remove_prefix(count);
  return value;
}

std::int64_t TextScanner::FractionTicks() {
  const int count = CountDigits();
  Demand(count > 0);
  std::int64_t ticks = 0;
  std::int64_t weight = TimeSpan::kTicksPerSecond;
  // The first digit counts tenths of a second, the next hundredths. Once the weight has reached 0,
  // further digits are passed over without effect.
  for (const char digit : rest_.substr(0, count)) ticks += (digit - '0') * (weight /= 10);
  rest_.remove_prefix(count);
  return ticks;
}

}  // namespace engine
