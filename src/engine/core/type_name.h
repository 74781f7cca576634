#pragma once

#include <string_view>

namespace engine {

/// The compiler's spelling of `T` with its namespaces. `T` may be only declared.
template <class T>
constexpr std::string_view TypeName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const auto start = signature.find("T = ") + 4;
  return signature.substr(start, signature.find_first_of(";]", start) - start);
}

}  // namespace engine
