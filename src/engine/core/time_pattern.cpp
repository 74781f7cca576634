/*
 * Cuts a format pattern into steps and renders numeric fields; a caller walks the steps, copies
 * those with a run of 0 and formats the others.
 */
#include "engine/core/time_pattern.h"

#include <cstdlib>

#include <fmt/format.h>

namespace engine {

std::vector<PatternStep> SplitPattern(std::string_view pattern, std::string_view fieldLetters) {
  std::vector<PatternStep> steps;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char character = pattern[i];
    // This test comes before the quotes, so a backslash escapes inside them too. A lone one at the
    // end of the pattern falls through and is plain text.
    if (character == '\\' && i + 1 < pattern.size()) {
      steps.push_back({pattern[++i], 0});
    } else if (quote ? character == quote : character == '\'' || character == '"') {
      quote = quote ? '\0' : character;
    } else if (quote || fieldLetters.find(character) == std::string_view::npos) {
      steps.push_back({character, 0});
    } else {
      steps.push_back({character, 1});
      // `hh:mm` gives {h, 2}, {:, 0}, {m, 2}. The loop stops on the run's last letter, and the
      // outer `++i` then moves past it.
      for (; i + 1 < pattern.size() && pattern[i + 1] == character; ++i) ++steps.back().run;
    }
  }
  return steps;
}

std::string PaddedField(int value, int width) { return fmt::format("{:0{}}", std::abs(value), width); }

std::string FractionField(TimeSpan span, int digits) {
  // Padding to seven digits before the cut keeps the leading zeros: 500000 ticks become `0500000`,
  // and two digits of that are `05`. The rest is cut off, not rounded.
  return PaddedField(int(span.Ticks() % TimeSpan::kTicksPerSecond), 7).substr(0, digits);
}

}  // namespace engine
