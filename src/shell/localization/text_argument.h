#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace Lexiwell {

/// A value of any type that is kept to fill a format item later.
class TextArgument {
 public:
  template <class T>
  TextArgument(T value)
      : toText_(
            [value = std::move(value)](std::string_view format) { return engine::ToText(value, format); }) {}
  TextArgument(std::string_view text) : TextArgument(std::string(text)) {}
  TextArgument(const char* text) : TextArgument(std::string(text)) {}

  std::string ToString(std::string_view format) const { return toText_(format); }

 private:
  std::function<std::string(std::string_view)> toText_;
};

using TextArguments = std::vector<TextArgument>;

}  // namespace Lexiwell
