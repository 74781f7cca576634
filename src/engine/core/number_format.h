#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Numbers as text, the same in every locale. A float counts as its first 7 significant digits and a double as
// its first 15; from those, a half is rounded away from zero. The formats:
//
//   none, "G", "G4"  general: no trailing zeros, and an exponent ("1E-05", "1.5E+07") when very small or
//   large "R"              the shortest text that reads back as the same number "F2", "N0"       that many
//   decimals (2 if not given); N groups the thousands with commas "D3", "X2"       a whole number with at
//   least that many decimal or hexadecimal digits "00", "#,0.0#"   a picture: 0 is a digit, # a digit if it
//   counts; text around the picture is kept
//
// Any other single letter throws `FormatError`.
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatWholeNumber(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                              std::string_view format);

template <std::integral T>
std::string FormatNumber(T value, std::string_view format = {}) {
  const auto wide = std::uint64_t(value);
  return FormatWholeNumber(value < T{}, value < T{} ? 0 - wide : wide, std::make_unsigned_t<T>(value),
                           format);
}

}  // namespace engine
