/*
 * Checks what appears around a level, namely the pop-up tips and the piggy bank, and that a
 * restart neither repeats nor loses it. The tests move between menu and board with Enter, play
 * through the LevelPlayer, and then launch again on the same save to compare.
 */
#include "support/analytics.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/tips.h"

namespace {

using namespace testing;

class LevelExtras : public Test {
 protected:
  void ReadTip(const std::string& id, const std::string& words) {
    game_.WaitUntil(test::ShowsTip, 3);
    game_.Wait(1);
    EXPECT_THAT(game_.Look().texts, Contains(HasSubstr(words)));
    game_.TapButton("DismissTip");
    // The event is sent on dismissal, so it is looked for only after the tap.
    EXPECT_THAT(test::EventNames(game_), Contains(id + "PopUpTutorialComplete"));
  }

  /// By whatever number of tries.
  void Win() { player_.WinWithin(10); }

  void Enter(const char* button) {
    game_.TapButton(button);
    player_.WaitForBoard();
  }

  test::Journey game_;
  test::LevelPlayer player_{game_};
};

TEST_F(LevelExtras, TheFiveTipsComeOneALevelAndNeverAgain) {
  test::BootOptions options = test::Regular(2);
  options.withTips = true;
  test::Boot(game_, options);
  player_.WaitForBoard();
  player_.FillDockTo(5);
  ReadTip("AlmostFull", "If the tray fills");
  Win();
  game_.TapButton("WorldButton");

  Enter("PlayButton");
  player_.TakeBestTile();
  ReadTip("Undo", "back on the table");
  // These three come at the start of a level without any move, one for each new level.
  for (const auto& [id, words] :
       {std::pair{"Hint", "finds three"}, {"Shuffle", "mixes up"}, {"ExtraSlot", "one slot"}}) {
    Win();
    Enter("NextButton");
    ReadTip(id, words);
  }

  game_.Restart();
  test::Boot(game_);
  Enter("PlayButton");
  // Losing fills the dock past the point where AlmostFull came before, yet no tip may be completed
  // now.
  player_.Lose();
  EXPECT_THAT(test::EventNames(game_), Not(Contains(EndsWith("PopUpTutorialComplete"))));
}

TEST_F(LevelExtras, QuittingBeforeThePiggyBankBreaksKeepsItsCoinsOnce) {
  test::Boot(game_, test::Regular(9));
  Enter("PlayButton");
  Win();
  test::AwaitWindows(game_, {"PiggyBank"});
  EXPECT_EQ(test::SettledCoins(game_), 100);
  // The bank's 200 coins arrive at the first launch, 100 + 200 = 300; the second launch shows that
  // they are not paid again.
  for (int launch = 0; launch < 2; ++launch) {
    game_.Restart();
    test::Boot(game_);
    EXPECT_EQ(test::SettledCoins(game_), 300);
  }
}

}  // namespace
