#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// Drops the fraction. A value beyond the range gives its nearest end, and NaN gives 0.
template <std::integral T = int>
constexpr T SaturatingCast(double value) {
  if (value != value) return 0;
  if (value <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return T(value);
}

/// Rounds to that many decimals; a half goes to the even neighbour.
template <std::floating_point T>
T Round(T value, int decimals = 0) {
  const double scale = std::pow(10.0, decimals);
  return T(std::nearbyint(value * scale) / scale);
}

// These saturate, and `RoundToInt` takes a half to the even neighbour.
inline int RoundToInt(double value) { return SaturatingCast(std::nearbyint(value)); }
inline int FloorToInt(double value) { return SaturatingCast(std::floor(value)); }
inline int CeilToInt(double value) { return SaturatingCast(std::ceil(value)); }

}  // namespace engine
