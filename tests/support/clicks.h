#pragma once

#include <string>
#include <vector>

#include "support/sandbox.h"

namespace test {

/// The names of the buttons clicked from its making on, while it and the active scene last.
class Clicks {
 public:
  explicit Clicks(Sandbox& game);
  /// Its listener holds its address.
  Clicks(const Clicks&) = delete;

  std::vector<std::string> names;
};

}  // namespace test
