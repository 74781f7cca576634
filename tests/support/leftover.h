#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace test {

/// What one world leaves behind of a static, and whether the next world finds it as it was first.
struct Leftover {
  const char* name;
  std::function<void(Sandbox&)> leave;
  std::function<bool()> isFirst;

  friend void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }
};

/// Leaves a first world in the state that `leftover` makes, and checks that the next finds it as it was
/// first. What the leaving logs as errors is its own.
inline void ExpectTheNextWorldFindsItAsItWasFirst(const Leftover& leftover) {
  {
    Sandbox last;
    leftover.leave(last);
    last.log.TakeErrors();
    ASSERT_FALSE(leftover.isFirst()) << "the last world left nothing to find";
  }
  const Sandbox next;
  EXPECT_TRUE(leftover.isFirst());
}

/// Names a table's rows by their leftovers.
inline std::string LeftoverName(const testing::TestParamInfo<Leftover>& info) { return info.param.name; }

}  // namespace test
