#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// One hash of several values, in which their order counts. It may differ between builds: never store it.
template <class... Values>
std::size_t HashOf(const Values&... values) {
  std::size_t hash = 0;
  ((hash = hash * 31 + std::hash<Values>{}(values)), ...);
  return hash;
}

}  // namespace engine
