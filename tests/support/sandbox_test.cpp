#include "support/sandbox.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process stands for a test: it fails as a row of it might, and then launches the next row.
TEST(OwnProcess, ALaunchAnswersForItsOwnFailuresOnly) {
  const std::tuple<bool, bool, int> cases[] = {
      {false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (const auto& [failedBefore, launchFails, failures] : cases) {
    const int earlier = result.total_part_count();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // The failures here are staged: their reports would only confuse a reader of the test's output.
      if (!std::freopen("/dev/null", "w", stdout)) _exit(99);
      if (failedBefore) ADD_FAILURE() << "an earlier row";
      test::InOwnProcess([launchFails] {
        if (launchFails) ADD_FAILURE() << "this row";
      });
      int failed = 0;
      for (int part = earlier; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed();
      _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), failures)
        << "failed before: " << failedBefore << ", launch fails: " << launchFails;
  }
}

}  // namespace
