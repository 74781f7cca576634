#pragma once

#include <string_view>

namespace engine {

struct JsonExtent {
  /// How deeply objects and lists are nested.
  std::size_t depth = 0;
  /// The most members that one object has. Parsing takes time by the square of this.
  std::size_t width = 0;
  /// At least the number of values inside objects and lists: one for each of them and for each comma.
  /// Reading a reply into records takes time by this.
  std::size_t values = 0;
};

/// One quick pass, which does not check that the text is JSON.
JsonExtent MeasureJson(std::string_view text);

}  // namespace engine
