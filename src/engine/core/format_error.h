#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// A text does not have the shape that was asked for.
struct FormatError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

/// Turns a parser's refusal of `text` into a `FormatError`.
template <class T>
T ParsedOrThrow(std::optional<T> parsed, std::string_view text, std::string_view expected) {
  if (!parsed) throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
  return *parsed;
}

}  // namespace engine
