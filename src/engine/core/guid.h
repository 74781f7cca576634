#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text_formatter.h"

namespace engine {

/// A 128-bit identifier, all zero by default.
class Guid {
 public:
  static Guid NewGuid();

  /// Reads 32 hexadecimal digits of either case: bare, or grouped 8-4-4-4-12 with or without {} or () around.
  static std::optional<Guid> TryParse(std::string_view text);
  /// The same, throwing `FormatError`.
  static Guid Parse(std::string_view text);

  bool IsEmpty() const { return *this == Guid(); }

  /// The 16 bytes, in the order of the text.
  std::string_view Bytes() const { return {bytes_.data(), bytes_.size()}; }

  /// Lower-case digits grouped 8-4-4-4-12, or with the format "N" not grouped.
  std::string ToString(std::string_view format = {}) const;

  bool operator==(const Guid&) const = default;
  std::strong_ordering operator<=>(const Guid& other) const { return Bytes() <=> other.Bytes(); }

 private:
  std::array<char, 16> bytes_{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
  std::size_t operator()(const engine::Guid& guid) const {
    return std::hash<std::string_view>{}(guid.Bytes());
  }
};

template <>
struct fmt::formatter<engine::Guid> : engine::TextFormatter {};
