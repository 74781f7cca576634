#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity, each 0..1, not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  /// "RRGGBBAA", in capitals.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
