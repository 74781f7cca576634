#pragma once

#include <array>
#include <cstdint>

namespace Glimmerbark {

/// Knuth's subtractive generator. Saved streams are replayed with it, so its every bit is part of the save
/// format.
class SubtractiveGenerator {
 public:
  explicit SubtractiveGenerator(std::int32_t seed = 0);

  /// 0 to 2147483646.
  std::int32_t Next();
  /// From 0 up to, but not including, `maxValue`; 0 for 0. Throws `std::invalid_argument` for a negative one.
  std::int32_t Next(std::int32_t maxValue);
  /// From 0 up to, but not including, 1.
  double NextDouble();

 private:
  static constexpr int kLength = 55;

  /// Counted from 1.
  std::array<std::int32_t, kLength + 1> state_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace Glimmerbark
