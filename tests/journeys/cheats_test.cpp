/*
 * Works the cheats pages by their buttons and fields, as a tester would, and checks the effect on
 * the main menu and in the save. Constructing a `Tester` boots a regular player, redeems the code
 * and pins the QA button, which `Open` then relies on. Changes that need a new start go through
 * `StartAgainBy`, which boots again and returns the menu's view. Every test declares its server
 * before its players, so it is destroyed after them.
 */
#include "backend/server.h"
#include "support/cheats_console.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"

namespace {

using namespace testing;
using test::Fill;
using test::Shows;
using test::TapRow;

/// A player on the main menu who has typed the code into the settings, and has pinned the QA button.
struct Tester : test::Journey {
  // `levelIndex` counts from zero while the menu counts from one: the default 7 shows as "Level
  // 8".
  explicit Tester(const backend::Server& server, int levelIndex = 7)
      : Journey({.settings = server.GameSettings()}) {
    test::Boot(*this, test::Regular(levelIndex));
    TapButton("SettingsTab");
    test::AwaitWindows(*this, {"Settings"});
    Wait(0.5);
    Drag({270, 700}, {270, 200});
    TapButton("Code");
    Type("ñVaultKeyZx");
    TapButton("Redeem");
    // Compares the whole list, so the wait lasts until the cheats are the only popup open.
    WaitUntil([](const drive::View& view) { return view.popups == std::vector<std::string>{"CheatsPopup"}; });
    TapButton("Box");
    Close();
    TapButton("HomeTab");
  }

  // For use from the menu, with the cheats closed. Where they are already open, the tests change
  // page with `test::OpenCheatsPage` alone.
  void Open(std::string_view page) {
    TapButton("QA");
    test::OpenCheatsPage(*this, page);
  }

  void Close() {
    TapButton("CloseButton");
    Wait(0.5);
  }

  /// Taps a button that starts the game again, and gives the main menu.
  drive::View StartAgainBy(std::string_view button) {
    TapButton(button);
    Wait(0.2);
    // `Each` also accepts an empty list, so a start that logs no error passes, while an error that
    // does not mention "Restore" fails.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Restore")));
    return test::Boot(*this);
  }

  void WinALevel() {
    TapButton("PlayButton");
    test::LevelPlayer player(*this);
    // The comma makes every try wait for the board first. `TryToWin` runs at most ten times with
    // at most nine replays; after a tenth loss the loop ends and the wait for "Win" is left to
    // find it.
    for (int tries = 1; player.WaitForBoard(), !player.TryToWin() && tries < 10; ++tries) {
      TapButton("PlayAgainButton");
      test::AwaitWindows(*this, {"InGame"});
    }
    test::AwaitWindows(*this, {"Win"});
    Wait(4);
  }
};

TEST(CheatsJourney, TheVariablesPageSetsTheLevelAndTheClockPageBringsTheNextGift) {
  const backend::Server server;
  Tester game(server);
  game.Open("Variables");
  Fill(game, "Filter", "CurrentLevelIndex");
  // The row's label carries the current value, so this also depends on the player having started
  // at index 7.
  TapRow(game, "Chapters:CurrentLevelIndex (7)");
  Fill(game, "Value", "9");
  game.TapButton("Save");
  test::OpenCheatsPage(game, "Clock");
  EXPECT_THAT(game.StartAgainBy("Reload"), Shows("Level 10"));

  game.TapButton("DailyRewardButton");
  game.TapButton("ClaimButton");
  game.Wait(3);
  EXPECT_THAT(game.Look(), Not(test::Offers("ClaimButton")));
  // The window may or may not still be open after the claim, so it is closed just when it offers
  // the button.
  if (Value(game.Look(), test::Offers("CloseButton"))) game.Close();
  game.Open("Clock");
  Fill(game, "Days", "1");
  game.TapButton("Overwrite");
  game.Close();
  // Read after the first gift has been counted, so that a higher number below can come from the
  // second one.
  const int before = test::SettledCoins(game);
  game.TapButton("DailyRewardButton");
  game.TapButton("ClaimButton");
  game.Wait(2);
  EXPECT_GT(test::SettledCoins(game), before);
}

TEST(CheatsJourney, ARestoreTakesAWinBackAndThePresentReturnsIt) {
  const backend::Server server;
  Tester game(server);
  game.Open("Snapshots");
  game.TapButton("SnapshotNow");
  game.Close();
  const auto then = game.Look().texts;
  // Moving the clock after the snapshot lets the Clock page show, further down, that a restore
  // brings the time back too.
  game.Do("clock +3600");
  game.WinALevel();
  const auto stars = game.Saved("Currencies/Stars");

  game.Open("Snapshots");
  TapRow(game, "Snapshot-0-0");
  const drive::View restored = game.StartAgainBy("Restore");
  EXPECT_THAT(restored, Shows("Level 8"));
  EXPECT_EQ(restored.texts, then);
  game.Open("Clock");
  EXPECT_THAT(game.Look().texts, Contains("Overwritten: 20/12/2026 10:00 AM"));

  test::OpenCheatsPage(game, "Snapshots");
  EXPECT_THAT(game.StartAgainBy("BackToPresent"), Shows("Level 9"));
  EXPECT_EQ(game.Saved("Currencies/Stars"), stars);
  game.WinALevel();
  // The index goes from 7 to 8 with the first win, back to 7 with the restore, to 8 again with the
  // present, and to 9 with this win.
  EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "9");
  // The second win must add as much as the save held after the first: with 3 stars then, 6 now.
  EXPECT_EQ(std::stoi(*game.Saved("Currencies/Stars")), 2 * std::stoi(*stars));
}

TEST(CheatsJourney, AnotherDevicePlaysOnFromAnUploadedSnapshot) {
  const backend::Server server;
  Tester first(server, 9);
  first.Open("Snapshots");
  first.TapButton("SnapshotNow");
  TapRow(first, "Snapshot-0-0");
  first.TapButton("Upload");
  first.Wait(0.5);
  EXPECT_THAT(first.Look().texts, Contains(HasSubstr("Snapshot server ID: 100001")));

  // This player starts at index 7, so the "Level 10" below has to come from the first player's
  // snapshot, taken at index 9.
  Tester second(server);
  second.Open("Snapshots");
  Fill(second, "ServerId", "100001");
  second.TapButton("Download");
  EXPECT_THAT(second.StartAgainBy("Apply snapshot"), Shows("Level 10"));
}

}  // namespace
