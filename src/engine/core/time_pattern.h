#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time_span.h"

namespace engine {

/// A step of a date or span pattern: a run of one field letter, or one byte of literal text.
struct PatternStep {
  char character;
  /// 0 for literal text.
  int run;
};

/// Splits a pattern into steps. What is quoted or follows a backslash is literal.
std::vector<PatternStep> SplitPattern(std::string_view pattern, std::string_view fieldLetters);

/// `value`'s magnitude with zeros in front up to `width`.
std::string PaddedField(int value, int width);

/// The first `digits` decimals of the span's last, unfinished second.
std::string FractionField(TimeSpan span, int digits);

}  // namespace engine
