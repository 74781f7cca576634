/*
 * Reads numbers and booleans from text with std::from_chars, which ignores the locale.
 * TryParseNumber and ParseNumber share the Read overloads, which tidy the text before ReadAll
 * converts it; the first answers a failure with nullopt, the second with an exception.
 */
#include "engine/core/number_parse.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>

#include "engine/core/format_error.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// std::from_chars takes no leading plus. "+-5" keeps its plus and is refused, instead of passing
// as -5.
std::string_view WithoutPlus(std::string_view text) {
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class T>
std::errc ReadAll(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over is a failure: "12ab" is not read as 12.
  return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

std::string WithoutGroupSeparators(std::string_view text) {
  const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
  // A comma ahead of the digits stays in and makes the conversion fail, as does one after the
  // point or exponent. Others are dropped wherever they stand: "1,234.5" becomes "1234.5".
  if (TrimStart(whole, "-").starts_with(',')) return std::string(text);
  return Replace(whole, ",", "").append(text.substr(whole.size()));
}

template <std::integral T>
std::errc Read(std::string_view text, T& value) {
  return ReadAll(WithoutPlus(Trim(text)), value);
}

template <std::floating_point T>
std::errc Read(std::string_view text, T& value) {
  text = WithoutPlus(Trim(text));
  const bool isSymbol = text == "NaN" || text == "Infinity" || text == "-Infinity";
  // Shuts out other spellings that std::from_chars accepts, such as "inf" and "nan".
  if (!isSymbol && !TrimStart(text, "0123456789+-.,eE").empty()) return std::errc::invalid_argument;
  const std::errc error = ReadAll(WithoutGroupSeparators(text), value);
  // Out of range with a negative exponent means too close to zero. std::from_chars then leaves
  // `value` alone, so "1e-999" gives the 0 that both callers start with.
  const bool tooSmall = error == std::errc::result_out_of_range && Contains(ToLower(text), "e-");
  return tooSmall ? std::errc{} : error;
}

}  // namespace

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  T value{};
  return Read(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}

template <class T>
T ParseNumber(std::string_view text) {
  T value{};
  const std::errc error = Read(text, value);
  if (error == std::errc::result_out_of_range)
    throw std::overflow_error(fmt::format("{} is too large", text));
  return ParsedOrThrow(error == std::errc{} ? std::optional(value) : std::nullopt, text, "a number");
}

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "True")) return true;
  if (EqualsIgnoreCase(Trim(text), "False")) return false;
  return std::nullopt;
}

bool ParseBool(std::string_view text) { return ParsedOrThrow(TryParseBool(text), text, "True or False"); }

// Creates the code for these types, so that other sources can link to it without seeing the
// template bodies.
template std::optional<int> TryParseNumber(std::string_view);
template int ParseNumber(std::string_view);
template std::optional<unsigned> TryParseNumber(std::string_view);
template unsigned ParseNumber(std::string_view);
template std::optional<std::int64_t> TryParseNumber(std::string_view);
template std::int64_t ParseNumber(std::string_view);
template std::optional<std::uint64_t> TryParseNumber(std::string_view);
template std::uint64_t ParseNumber(std::string_view);
template std::optional<float> TryParseNumber(std::string_view);
template float ParseNumber(std::string_view);
template std::optional<double> TryParseNumber(std::string_view);
template double ParseNumber(std::string_view);

}  // namespace engine
