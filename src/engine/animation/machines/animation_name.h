#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

/// The name of a state or parameter, given as a text or as the hash of one. Only for arguments.
struct AnimationName {
  constexpr AnimationName(int knownHash) : hash(knownHash) {}

  template <std::convertible_to<std::string_view> Text>
  constexpr AnimationName(const Text& name) : text(name), hash(Hash(text)) {}

  /// FNV-1a.
  static constexpr int Hash(std::string_view name) {
    std::uint32_t sum = 2166136261U;
    for (const char letter : name) sum = (sum ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(sum);
  }

  std::string_view text;
  int hash;
};

}  // namespace engine
