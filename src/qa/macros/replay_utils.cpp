/*
 * Turns the words of a macro line into numbers and screen points. The readers all go through
 * NumberAt, which either gives a finite number or throws, so callers need no check of their own.
 */
#include "qa/macros/replay_utils.h"

#include "engine/core/format_error.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"

using engine::Vec2;

namespace {

template <class T>
T NumberAt(const ReplayUtils::Words& words, std::size_t index) {
  // Accepts a decimal comma: "0,5" reads as 0.5. A missing word takes the same way out as a
  // malformed one.
  const auto number = index < words.size()
                          ? engine::TryParseNumber<T>(engine::Replace(words[index], ",", "."))
                          : std::nullopt;
  if (number && std::isfinite(*number)) return *number;
  throw engine::FormatError(
      fmt::format("Word {} of \"{}\" is not a number", index, engine::Join(words, " ")));
}

Vec2 PointAt(const ReplayUtils::Words& words, std::size_t index, int w, int h) {
  const float x = NumberAt<float>(words, index);
  return ReplayUtils::ConvertToAbsolute(x, NumberAt<float>(words, index + 1), w, h);
}

}  // namespace

Vec2 ReplayUtils::GetFirstVector2FromFile(const Words& words, int w, int h) {
  return PointAt(words, 1, w, h);
}

Vec2 ReplayUtils::GetSecondVector2FromFile(const Words& words, int w, int h) {
  return PointAt(words, 3, w, h);
}

std::array<Vec2, 4> ReplayUtils::GetVector2Pinch(const Words& words, int w, int h) {
  return {PointAt(words, 1, w, h), PointAt(words, 3, w, h), PointAt(words, 5, w, h), PointAt(words, 7, w, h)};
}

float ReplayUtils::GetFloatTime(const Words& words) { return NumberAt<float>(words, 1); }

int ReplayUtils::GetInteger(const Words& words, std::size_t index) { return NumberAt<int>(words, index); }

Vec2 ReplayUtils::ConvertToAbsolute(float x, float y, int w, int h) {
  if (w <= 0 || h <= 0) return {x, y};
  // A point recorded at 250, 500 on 1000 x 2000 lands at 125, 250 on 500 x 1000.
  return Vec2(x, y) / Vec2(w, h) * Vec2(engine::Screen::Size());
}
