#include "support/process.h"

#include <csignal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;

// A program that stops answering fails the test within the patience given, rather than holding it to the
// time limit: no line comes, and one that does not end is killed, long before it would have ended.
TEST(Process, OneThatHangsFailsWithinItsPatience) {
  test::Process silent({"sleep", "20"});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(std::ignore = silent.ReadLine(seconds(1)), std::runtime_error);
  int status = 0;
  EXPECT_NONFATAL_FAILURE(status = silent.Wait(seconds(1)), "still ran 1 s after its input ended");
  EXPECT_EQ(status, 128 + SIGKILL);
  EXPECT_LT(std::chrono::steady_clock::now() - start, seconds(10));
}

// Lines are whole however the program writes them; what follows the last line break is no line.
TEST(Process, GivesWholeLinesUntilItsOutputEnds) {
  test::Process talker({"sh", "-c", "printf 'one\\ntw'; sleep 0.2; printf 'o\\nthree'"});
  EXPECT_EQ(talker.ReadLine(), "one");
  EXPECT_EQ(talker.ReadLine(), "two");
  EXPECT_EQ(talker.ReadLine(), std::nullopt);
  EXPECT_EQ(talker.Wait(), 0);
}

}  // namespace
