#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace VeziRivezurev::Utils::Debug::DebugUtils {

/// Wraps a log line in rich-text tags.
inline std::string Colorize(std::string_view text, std::string_view color, bool bold = false) {
  return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

}  // namespace VeziRivezurev::Utils::Debug::DebugUtils
