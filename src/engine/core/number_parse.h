#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Reads an int, an unsigned, their 64-bit forms, a float or a double, the same in every locale. White space
/// around it and a sign are allowed. Floats and doubles may also have commas among their whole digits, a
/// point and an exponent, or be "NaN", "Infinity" or "-Infinity". A number too large for `T` gives none.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

/// The same, throwing `std::overflow_error` for a number that is too large, else `FormatError`.
template <class T>
T ParseNumber(std::string_view text);

/// Reads "True" or "False" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
