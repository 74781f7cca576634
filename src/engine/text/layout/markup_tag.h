#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `<name>`, `<name=value>`, `<name value>` or `</name>`.
struct MarkupTag {
  /// The tag that `text` starts with, if it does. It looks no further than the next "<".
  static std::optional<MarkupTag> Read(std::string_view text);

  /// In lower case.
  std::string name;
  std::string_view value;
  bool closes = false;
  /// In bytes, with both brackets.
  std::size_t length = 0;
};

/// `text` without the double quotes around it, if it has them.
std::string_view Unquoted(std::string_view text);

}  // namespace engine
