#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// Reads the words of a macro's line; the first is the action. A missing or malformed number throws
/// `FormatError`. `w` and `h` are the size of the screen on which it was recorded.
class ReplayUtils {
 public:
  using Words = std::vector<std::string>;

  static engine::Vec2 GetFirstVector2FromFile(const Words& words, int w, int h);
  static engine::Vec2 GetSecondVector2FromFile(const Words& words, int w, int h);
  /// The first finger's start and end, then the second's.
  static std::array<engine::Vec2, 4> GetVector2Pinch(const Words& words, int w, int h);
  static float GetFloatTime(const Words& words);
  static int GetInteger(const Words& words, std::size_t index);

  /// The same place on this screen. While the recorded size is not known, it is taken to be this screen's.
  static engine::Vec2 ConvertToAbsolute(float x, float y, int w, int h);
};
