#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/number_format.h"

namespace engine {

/// The game's text for a value: numbers by `FormatNumber`, "True" and "False", `ToString` where there is one,
/// and otherwise what fmt writes. A value that takes no format ignores it.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view format = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
    return FormatNumber(value, format);
  } else if constexpr (requires { value.ToString(format); }) {
    return value.ToString(format);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return fmt::format("{}", value);
  }
}

/// Borrows one argument of `Format`.
struct FormatArgument {
  template <class T>
  explicit FormatArgument(const T& borrowed)
      : value(&borrowed), toText([](const void* erased, std::string_view format) {
          return ToText(*static_cast<const T*>(erased), format);
        }) {}

  const void* value;
  std::string (*toText)(const void*, std::string_view);
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills in a pattern that may come from content: "{0}", "{1:00}", "{0,-8:mm\:ss}" (a width pads on the left,
/// or on the right when negative); "{{" and "}}" are braces. A bad pattern throws `FormatError`.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(arguments)>{FormatArgument(arguments)...});
}

}  // namespace engine
