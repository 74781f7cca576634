/*
 * Plays a launch on a disk that fails, then starts again on a sound one and checks that the level
 * and the record survived. `SetUp` makes one good save, and `ExpectSurvival` hands every launch a
 * fresh copy of it, so faults do not add up between runs. Games run through `test::InOwnProcess`,
 * apart from the test's own process, so a launch reports back through files. One pair of tests
 * moves the fault along the launch's file operations; the last refuses writes altogether.
 */
#include <iostream>

#include "pipkin/save/save_controller.h"
#include "puzzle/level/level_save.h"
#include "support/faulty_file_system.h"
#include "support/level_player.h"
#include "support/monkey.h"
#include "support/regular.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;
using Disk = std::shared_ptr<test::FaultyFileSystem>;

/// The highest level reached, in the file "save". A win at a lower one leaves it alone.
constexpr int kRecord = 15;
// The level index in the good save. The win in `WinAndQuit` raises it to 4, so a later start finds
// 3 or 4 depending on whether that win reached the disk.
constexpr int kLevel = 3;

// Matches by prefix, so files whose names merely begin with a store's name count as that store's
// too.
bool IsStoreFile(std::string_view name) {
  return name.starts_with("preferences") || name.starts_with("save");
}

// Gives a reference into the loaded save object, so assigning to it changes memory; `SetUp` then
// marks a save as required before it closes the game.
int& Record() { return Pipkin::SaveController::GetSaveObject<LevelSave>("level")->MaxReachedLevelIndex; }

class DiskFaults : public Test {
 protected:
  void SetUp() override {
    test::InOwnProcess([&] {
      test::Sandbox game({.scene = "", .dataFolder = good_.Path()});
      test::Boot(game, test::Regular(kLevel));
      Record() = kRecord;
      Pipkin::SaveController::MarkAsSaveIsRequired();
      game.GetEngine().Close();
    });
  }

  /// Runs `launch` on a copy of the good save, then starts again on a sound disk.
  void ExpectSurvival(const std::function<void(const fs::path&)>& launch, const Matcher<std::string>& level) {
    const test::TemporaryFolder data;
    fs::copy(good_.Path(), data.Path(), fs::copy_options::recursive);
    test::InOwnProcess([&] { launch(data.Path()); });
    test::InOwnProcess([&] {
      test::Sandbox game({.scene = "MainGame", .dataFolder = data.Path()});
      game.RunFrames(5);
      EXPECT_THAT(game.Saved("Chapters/CurrentLevelIndex").value(), level);
      EXPECT_EQ(Record(), kRecord);
    });
  }

  static void WinAndQuit(test::Sandbox& game) {
    game.TapButton("PlayButton");
    test::LevelPlayer player(game);
    player.WaitForBoard();
    player.Win();
    game.Wait(11);
    game.GetEngine().Close();
  }

  /// False when the launch has fewer operations.
  static bool LaunchFailing(const fs::path& data, int operation, bool lasting) {
    const Disk disk = std::make_shared<test::FaultyFileSystem>();
    // Counts how many operations fail: one, or so many that the rest of the launch fails as well.
    disk->FailAfter(operation, lasting ? 1'000'000 : 1);
    std::optional<test::Sandbox> game;
    try {
      // Built inside the `try` because starting on a failing disk may throw, and held in an
      // optional so that the game outlives that block. Refusing to start is accepted when the
      // preferences cannot be read, and counts as a fault met, so the sweep goes on.
      game.emplace(test::SandboxOptions{.scene = "MainGame", .dataFolder = data, .fileSystem = disk});
    } catch (const std::runtime_error& refusal) {
      EXPECT_THAT(refusal.what(), AllOf(StartsWith("Cannot read"), HasSubstr("preferences")));
      return true;
    }
    WinAndQuit(*game);
    // Each store logs its first fault as an error. The local services keep no store of the player.
    const auto errors = game->log.TakeErrors();
    EXPECT_THAT(errors, AllOf(SizeIs(Le(2)), Each(HasSubstr("Input/output error"))));
    // A fault in a store's file must have been logged; one in another file may pass silently.
    if (std::ranges::any_of(disk->FailedFiles(), IsStoreFile)) {
      EXPECT_THAT(errors, Not(IsEmpty()));
    }
    return disk->HasFailed();
  }

  void FailEachOperation(bool lasting) {
    const test::TemporaryFolder signs;
    // With a soak factor of 1 the stride is 7 and operations 1, 8, 15 and so on are tried. From a
    // factor of 7 the stride is 1, and since 1 % 1 is 0, the sweep starts at 0 and skips none.
    const int stride = std::max(8 - test::SoakFactor(), 1);
    for (int operation = 1 % stride; !fs::exists(signs.Path() / "done") && !HasFailure();
         operation += stride) {
      SCOPED_TRACE(operation);
      const auto launch = [&](const fs::path& data) {
        // The launch runs in another process, where setting a variable would not reach this loop,
        // so a file marks that the operations have run out.
        if (!LaunchFailing(data, operation, lasting)) signs.Write("done", "");
      };
      ExpectSurvival(launch, AnyOf("3", "4"));
      std::cout << "Operation " << operation << " is done" << std::endl;
    }
  }

  test::TemporaryFolder good_;
};

TEST_F(DiskFaults, AnOperationFailsOnce) { FailEachOperation(false); }
TEST_F(DiskFaults, OperationsFailFromOneOnwards) { FailEachOperation(true); }

TEST_F(DiskFaults, AFullOrReadOnlyDiskIsLoggedOnceForEachStoreAndPlayGoesOn) {
  for (const std::errc reason : {std::errc::no_space_on_device, std::errc::permission_denied}) {
    const auto launch = [&](const fs::path& data) {
      const Disk disk = std::make_shared<test::FaultyFileSystem>();
      test::Sandbox game({.scene = "MainGame", .dataFolder = data, .fileSystem = disk});
      // Set after the game has started, so the start itself meets a sound disk and the refusals
      // begin with play.
      disk->RefuseWrites(reason);
      WinAndQuit(game);
      EXPECT_THAT(game.log.TakeErrors(),
                  AllOf(SizeIs(2), Each(EndsWith(std::make_error_code(reason).message()))));
    };
    // No write gets through once refused, so the win is lost and the level stays exactly 3, unlike
    // in the sweep, where 4 is possible.
    ExpectSurvival(launch, "3");
  }
}

}  // namespace
