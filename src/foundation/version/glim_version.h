#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

/// A version of four numbers, ordered by the first that differs.
class GlimVersion {
 public:
  GlimVersion(int major, int minor, int build, int revision) : codeVersion_{major, minor, build, revision} {}
  explicit GlimVersion(std::string_view text) { SetVersion(text); }

  int Major() const { return codeVersion_[0]; }
  int Minor() const { return codeVersion_[1]; }
  int Build() const { return codeVersion_[2]; }
  int Revision() const { return codeVersion_[3]; }
  const std::array<int, 4>& GetArray() const { return codeVersion_; }

  void SetVersion(int major, int minor, int build, int revision) {
    codeVersion_ = {major, minor, build, revision};
  }
  /// Takes the text's first four runs of digits, and 0 for those it lacks. Throws `std::overflow_error`.
  void SetVersion(std::string_view text);

  std::string ToString() const;

  bool Equals(const GlimVersion& other) const { return *this == other; }
  auto operator<=>(const GlimVersion&) const = default;

  /// Raises the revision.
  GlimVersion& operator++();

 private:
  std::array<int, 4> codeVersion_{};
};
