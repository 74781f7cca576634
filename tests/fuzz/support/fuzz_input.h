#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The readers log every fault they meet; at thousands of inputs a second, that would be all the output.
inline void Quiet() {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

/// Ends the run the way a sanitizer does, so that libFuzzer keeps the input, when a property fails.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace fuzz
