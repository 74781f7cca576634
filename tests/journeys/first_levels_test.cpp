/*
 * Plays the first levels as a new or nearly new player and checks them from three sides: what the
 * screen shows, which analytics events were sent, and what was saved. The fixture holds one game
 * and one LevelPlayer that acts on it. PlayEvents empties the events it reads, so each expectation
 * covers just the stretch of play since the one before, and moving a call changes what the next
 * one sees. Restarts in mid-test show what outlives a launch.
 */
#include <gmock/gmock.h>

#include "support/boot.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/welcome.h"

namespace {

using namespace testing;

// Levels are counted from 0, so index 2 is the third level. A launch with it comes to the board
// without a tap on PlayButton.
const test::BootOptions kPastTheTutorials{
    .saved = {{"Tutorial/hasFinishedTutorial", "True"}, {"Chapters/CurrentLevelIndex", "2"}}};

class FirstLevels : public Test {
 protected:
  /// Since the last call, with the level or power-up that each names. Those of the start and of ads are left
  /// out.
  std::vector<std::string> PlayEvents() {
    std::vector<std::string> events;
    for (test::AnalyticsEvent& event : game_.Events()) {
      // Picks the events by the end of their name, so StartLevel, TapFirstTile and
      // ClickOverlappingTiles stay in.
      if (!Value(event.name, ContainsRegex("Level$|Tiles?$|Dialogue$|^UsePowerup$|^ClickGoToWorld$")))
        continue;
      // A parameter that the event lacks reads as empty text, so the sum is whichever of the two
      // it has. StartLevel becomes "StartLevel level_0", while TapFirstTile has neither and stays
      // as it is.
      const std::string subject = event.params["level_id"] + event.params["powerup_id"];
      events.push_back(subject.empty() ? event.name : event.name + " " + subject);
    }
    return events;
  }

  void ExpectWindow(const std::string& id) {
    // The list must equal this one window, so another window still open above or below it keeps
    // the wait going.
    game_.WaitUntil([&](const drive::View& view) { return view.windows == std::vector{id}; }, 3);
  }

  void Choose(const char* button) {
    game_.TapButton(button);
    ExpectWindow("InGame");
    player_.WaitForBoard();
  }

  /// Uses all four, with `pay` after each tap, and then restarts the level.
  void UseEveryPowerUp(const std::function<void()>& pay) {
    // Gives the views before and after one use. The payment runs between the tap and the wait, so
    // the second view shows the board with the power-up's effect.
    const auto use = [&](const char* button) {
      const drive::View before = game_.Look();
      game_.TapButton(button);
      pay();
      game_.Wait(1.5);
      return std::pair{before, game_.Look()};
    };
    // Undo needs a tile in the dock to take back; the dock is empty again afterwards.
    player_.TakeWorstTile();
    EXPECT_THAT(use("UndoButton").second.dock, IsEmpty());
    const auto [unshuffled, shuffled] = use("ShuffleButton");
    // Compares the tiles in order by x alone: one tile that changed its x is enough.
    EXPECT_FALSE(
        std::ranges::equal(unshuffled.tiles, shuffled.tiles, {}, &drive::TileView::x, &drive::TileView::x));
    const auto [unhinted, hinted] = use("HintButton");
    EXPECT_EQ(hinted.tiles.size(), unhinted.tiles.size() - 3);
    use("ExtraSlotButton");
    player_.Lose();
    // The eighth tile fits only because ExtraSlot was used just before the loss.
    EXPECT_EQ(game_.Look().dock.size(), 8);
    EXPECT_THAT(PlayEvents(), IsSupersetOf({"UsePowerup Undo", "UsePowerup Shuffle", "UsePowerup Hint",
                                            "UsePowerup ExtraSlot"}));
    // With every stock at 0, the next call on this player has to pay in another way.
    for (const std::string name : {"Undo", "Shuffle", "Hint", "ExtraSlot"})
      EXPECT_EQ(game_.Saved("PowerUps/" + name), "0");
    Choose("PlayAgainButton");
  }

  test::Journey game_;
  // Declared after game_, because members are built in that order and this one needs the game.
  test::LevelPlayer player_{game_};
};

TEST_F(FirstLevels, ANewPlayerLearnsLosesRevivesReplaysAndWins) {
  test::Boot(game_);
  test::HearWelcome(game_);
  player_.Win();
  Choose("NextButton");
  EXPECT_THAT(PlayEvents(),
              ElementsAre("StartWelcomeDialogue", "FinishWelcomeDialogue", "StartLevel level_0",
                          "TapFirstTile", "TapSecondTile", "TapThirdTile", "CompleteLevel level_0",
                          "ClickNextLevel level_1", "StartLevel level_1"));
  EXPECT_THAT(game_.Look().texts, IsSupersetOf({"Level 2", "Start at the top"}));
  player_.Win();
  Choose("NextButton");
  EXPECT_THAT(PlayEvents(), ElementsAre("ClickOverlappingTiles", "CompleteLevel level_1",
                                        "ClickNextLevel level_2", "StartLevel level_2"));

  player_.Lose();
  game_.TapButton("ContinueButton");
  // Closing the video early earns nothing and leads back to the Lose window; only Collect, on the
  // second try, revives the player.
  game_.TapButton("CloseAd");
  ExpectWindow("Lose");
  game_.TapButton("ContinueButton");
  game_.TapButton("Collect");
  ExpectWindow("InGame");
  game_.Wait(1);
  EXPECT_EQ(game_.Look().dock.size(), 4);

  player_.Lose();
  Choose("PlayAgainButton");
  EXPECT_THAT(game_.Look().dock, IsEmpty());
  player_.Win();
  game_.TapButton("WorldButton");
  EXPECT_THAT(PlayEvents(),
              IsSupersetOf({"FailLevel level_2", "ClickContinueLevel level_2", "ClickRestartLevel level_2",
                            "CompleteLevel level_2", "ClickGoToWorld level_3"}));

  game_.Restart();
  test::Boot(game_);
  EXPECT_EQ(game_.Saved("Chapters/CurrentLevelIndex"), "3");
  // One Star for each of the three levels won; the two losses and the replay change nothing.
  EXPECT_EQ(game_.Saved("Currencies/Stars"), "3");
  EXPECT_EQ(game_.Saved("Tutorial/hasFinishedSecondTutorial"), "True");
}

TEST_F(FirstLevels, EachPowerUpIsHeldThenBoughtThenEarnedByVideo) {
  test::Boot(game_, kPastTheTutorials);
  player_.WaitForBoard();
  UseEveryPowerUp([] {});
  EXPECT_EQ(game_.Saved("Currencies/Coins"), "100");

  // The four together cost 280 coins, which leaves 5, too few for another.
  game_.Set("Currencies/Coins", "285");
  UseEveryPowerUp([] {});
  EXPECT_EQ(game_.Saved("Currencies/Coins"), "5");

  // With 5 coins the hint offers a video instead. Leaving it early must not grant the hint.
  game_.TapButton("HintButton");
  game_.TapButton("CloseAd");
  game_.Wait(2);
  EXPECT_THAT(PlayEvents(), Not(Contains("UsePowerup Hint")));
  UseEveryPowerUp([this] { game_.TapButton("Collect"); });
  EXPECT_EQ(game_.Saved("Currencies/Coins"), "5");
}

TEST_F(FirstLevels, ACutSaveFileIsReportedOnceAndTheGamePlays) {
  test::Boot(game_,
             {.saved = {{"Tutorial/hasFinishedTutorial", "True"}, {"Chapters/CurrentLevelIndex", "1"}}});
  player_.Win();
  game_.Quit();
  const auto file = game_.DataFolder() / "save";
  // The game must have quit before its file is cut in half.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

  game_.Restart();
  game_.Wait(10);
  EXPECT_THAT(game_.log.TakeErrors(),
              UnorderedElementsAre(HasSubstr("Cannot read"), HasSubstr("DEBUG MODE")));
  player_.Win();
  // From index 1, the win before the cut leads to 2 and the win after it to 3, so the progress
  // outlived the damaged file.
  EXPECT_EQ(game_.Saved("Chapters/CurrentLevelIndex"), "3");
}

}  // namespace
