#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace drive {

/// A command's words are not the ones that it takes.
struct UsageError : std::exception {};

/// The words of one line, taken from the left. Each throws `UsageError` when the line has something else.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }

  std::string Word();
  /// A finite number within the limits.
  double Number(double least, double most);
  engine::Vec2 Pixel();
  double Seconds();
  /// All that is left, with its blanks; it may be nothing.
  std::string Rest();
  /// The same, but not nothing.
  std::string Name();

  /// Call this before acting, so that a mistyped line does nothing.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace drive
