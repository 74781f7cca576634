#pragma once

#include <string_view>

#include <fmt/format.h>

namespace engine {

/// A base for `fmt::formatter` that writes a value as its `ToString()`.
struct TextFormatter : fmt::formatter<std::string_view> {
  auto format(const auto& value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), context);
  }
};

}  // namespace engine
