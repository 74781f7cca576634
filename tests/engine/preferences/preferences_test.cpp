/*
 * Checks that preferences reach the disk when they should and survive failing disks, killed
 * writers and damaged files. Tests of the first kind go through the static Preferences calls in a
 * sandbox, the others mostly store and load a PreferenceFile directly. Writes pass through a file
 * system that can be told to fail, while checks read the folder through a healthy one. Changes
 * made in a sandbox are saved later and partly in the background, so a test has to cause a save or
 * await it before it looks at the disk.
 */
#include "engine/preferences/preferences.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utf8.h>

#include "engine/preferences/preference_system.h"
#include "support/faulty_file_system.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::Truly;

PreferenceMap Coins(int count) { return {{"coins", count}}; }

class PreferencesTest : public testing::Test {
 protected:
  // Loads with a new PreferenceFile on the healthy file system, so neither values in memory nor
  // planned faults affect the result.
  PreferenceMap OnDisk() { return PreferenceFile(healthy, folder.Path()).Load(); }
  test::SandboxOptions Options() { return {.dataFolder = folder.Path(), .fileSystem = faulty}; }

  test::TemporaryFolder folder;
  PosixFileSystem healthy;
  std::shared_ptr<test::FaultyFileSystem> faulty = std::make_shared<test::FaultyFileSystem>();
  // Built from the two members above, the folder and the faulty file system, and so declared after
  // them.
  PreferenceFile file{*faulty, folder.Path()};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  {
    test::Sandbox sandbox(Options());
    Preferences::SetString("count", "replaced by a number");
    // A key has one value of one type. The number replaces the string, so GetString below returns
    // its fallback.
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("third", 1 / 3.0F);
    // JSON has no number for infinity, yet the value has to come back unchanged.
    Preferences::SetFloat("endless", INFINITY);
    Preferences::SetString("name", "Señor \"Mittens\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
  }
  test::Sandbox sandbox(Options());
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
  EXPECT_EQ(Preferences::GetFloat("third"), 1 / 3.0F);
  EXPECT_EQ(Preferences::GetFloat("endless"), INFINITY);
  EXPECT_EQ(Preferences::GetString("name"), "Señor \"Mittens\"\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  Preferences::DeleteAll();
  // Losing the focus saves the preferences, and the result can be read from disk at once.
  sandbox.GetEngine().SetFocused(false);
  EXPECT_EQ(OnDisk(), PreferenceMap{});
}

TEST_F(PreferencesTest, AreWrittenWithinASecondEvenWhileChangesKeepComing) {
  test::Sandbox sandbox(Options());
  Time::SetTimeScale(0);
  // A change in each of 59 frames would keep postponing a save that waited for a quiet moment. The
  // time scale of zero shows that the delay does not follow game time.
  for (int frame = 1; frame < 60; ++frame) {
    Preferences::SetInt("coins", frame);
    sandbox.RunFrames();
  }
  // The write may still be running on its own, so the disk is read only after it has finished.
  // Which frame's value was saved is left open, and so only the size is checked.
  PreferenceSystem::Store().AwaitWrites();
  EXPECT_THAT(OnDisk(), SizeIs(1));
}

struct SavesOnPause : Component {
  void OnAppPause(bool) override { Preferences::SetInt("coins", 7); }
};

TEST_F(PreferencesTest, WhatAPauseStepWritesIsOnDiskWhenThePauseReturns) {
  test::Sandbox sandbox(Options());
  sandbox.Spawn<SavesOnPause>(R"({"SavesOnPause": {}})");
  // There is no AwaitWrites here on purpose of the check: the component's value has to be stored
  // by the time this call returns.
  sandbox.GetEngine().SetPaused(true);
  EXPECT_EQ(OnDisk(), Coins(7));
}

TEST_F(PreferencesTest, AFailingDiskIsReportedOnceAndTriedAgain) {
  test::Sandbox sandbox(Options());
  // Without a second argument the fault lasts until Heal.
  faulty->FailAfter(0);
  Preferences::SetInt("coins", 7);
  sandbox.GetEngine().SetInBackground(true);
  sandbox.GetEngine().SetInBackground(false);
  EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
  faulty->Heal();
  // No value changes after the disk heals, so the save that follows is a new attempt at the old
  // one.
  sandbox.RunSeconds(1);
  PreferenceSystem::Store().AwaitWrites();
  EXPECT_EQ(OnDisk(), Coins(7));
}

TEST_F(PreferencesTest, ThreadsMayWriteWhileItIsSaved) {
  {
    test::Sandbox sandbox(Options());
    // The threads are declared after the sandbox and so are joined before it closes. Four threads
    // with 50 keys each leave 200 entries.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([thread] {
        for (int i = 0; i < 50; ++i) {
          Preferences::SetInt(fmt::format("{}-{}", thread, i), i);
          Preferences::Save();
        }
      });
    }
  }
  EXPECT_THAT(OnDisk(), SizeIs(200));
}

TEST_F(PreferencesTest, WhicheverOperationFailsTheLastStoredValuesRemain) {
  int good = 0;
  // Each round lets one more operation succeed before the fault, so every step of a store fails
  // once. The loop ends when the fault would come after the last step. The values differ by round,
  // so an older leftover would be noticed.
  for (;; ++good) {
    ASSERT_LT(good, 100) << "no store succeeded, however late its fault came";
    faulty->Heal();
    ASSERT_TRUE(file.Store(Coins(good)));
    faulty->FailAfter(good);
    if (file.Store(Coins(-1))) break;
    EXPECT_EQ(OnDisk(), Coins(good));
  }
  EXPECT_GT(good, 0);
  // The store that succeeded met no fault, so none was hidden behind its success.
  EXPECT_FALSE(faulty->HasFailed());
  EXPECT_EQ(OnDisk(), Coins(-1));
}

TEST_F(PreferencesTest, AWriterThatIsKilledLeavesWholeValues) {
  // The size makes a write take longer, so that a kill is more likely to land in the middle of
  // one.
  const PreferenceMap large{{"text", std::string(100'000, 'x')}};
  test::LogCapture log;
  ASSERT_TRUE(file.Store(Coins(1)));
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The writer writes until it is killed, also when this process ends first.
    if (writer == 0) prctl(PR_SET_PDEATHSIG, SIGKILL);
    while (writer == 0) std::ignore = file.Store(Coins(1)) && file.Store(large);
    // The wait grows from 0 to 17.1 ms over the rounds, which spreads the kills over different
    // points of a store.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 900));
    kill(writer, SIGKILL);
    // Waiting for the writer to end makes sure that nothing changes the folder while it is read.
    waitpid(writer, nullptr, 0);
    ASSERT_THAT(OnDisk(), AnyOf(Coins(1), large));
  }
  EXPECT_THAT(log.TakeWarnings(), SizeIs(0));
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndTheCopyBeforeItIsUsed) {
  test::LogCapture log;
  int number = 0;
  for (const char* damage : {"", R"({"ints": {"coins": 1)", "{}", "[]", "\xFF\xFE",
                             R"({"ints": {"coins": 1e99}, "floats": {}, "texts": {}})"}) {
    ASSERT_TRUE(file.Store(Coins(++number)));
    // The second store turns the first one into the earlier copy. Damage then hits the file with
    // -1, and Load has to return the number before it.
    ASSERT_TRUE(file.Store(Coins(-1)));
    folder.Write("preferences.json", damage);
    EXPECT_EQ(file.Load(), Coins(number));
    // The damaged file is set aside with its bytes unchanged, under a number that goes up with
    // each one.
    const auto kept = healthy.Read(folder.Path() / fmt::format("preferences.damaged-{}.json", number));
    EXPECT_TRUE(kept && kept.value == damage) << damage;
  }
  // Each says where its file is damaged, in a log that stays UTF-8.
  const auto isUtf8 = [](const std::string& line) { return utf8::is_valid(line.begin(), line.end()); };
  EXPECT_THAT(log.TakeWarnings(), AllOf(SizeIs(number), Each(Truly(isUtf8))));
}

TEST_F(PreferencesTest, AFileThatCannotBeReadOrSetAsideStopsTheStart) {
  folder.Write("preferences.json", "damaged");
  for (const int good : {0, 1}) {
    // One fault hits either the first operation, the read, or the second, setting the file aside.
    // Both times the store refuses to start and leaves the file as it was, so nothing overwrites
    // it.
    faulty->FailAfter(good, 1);
    EXPECT_THROW(PreferenceStore{file}, std::runtime_error);
    EXPECT_EQ(healthy.Read(folder.Path() / "preferences.json").value, "damaged");
  }
}

}  // namespace
}  // namespace engine
