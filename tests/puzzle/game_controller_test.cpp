#include "meta/chapters/chapters_manager.h"
#include "puzzle_rig.h"
#include "support/level_player.h"

namespace {

using test::Game;
using test::LevelPlayer;
using test::PuzzleRig;
using testing::Contains;
using testing::ElementsAre;

TEST(GameController, AWinIsCountedSavedAndPaidOnceAndTheNextLevelFollows) {
  PuzzleRig game(2);
  EXPECT_EQ(game.Saved("Tutorial/hasFinishedSecondTutorial"), "True");
  LevelPlayer(game).Win();
  Game::OnLevelCompleted();
  game.Level().OnSlotsFilled();
  game.RunSeconds(1);
  EXPECT_TRUE(game.Shows("Win"));
  EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "3");
  EXPECT_EQ(game.Saved("Currencies/Stars"), "1");
  EXPECT_EQ(game.Level().MaxReachedLevelIndex(), 3);
  EXPECT_EQ(game.Level().GetPercentageMade(), 1);

  Game::PlayNextLevel();
  game.RunSeconds(2);
  EXPECT_THAT(game.Look().windows, ElementsAre("InGame"));
  EXPECT_THAT(game.LevelEvents(),
              ElementsAre("StartLevel level_2", "CompleteLevel level_2", "StartLevel level_3"));
}

/// A window that stands over the level: the button that opens it, its id, and the button that goes back.
struct Over {
  const char* open;
  const char* window;
  const char* back;
};

class AWinUnder : public testing::TestWithParam<Over> {};

TEST_P(AWinUnder, AWindowIsReportedOnReturning) {
  PuzzleRig game;
  game.LayRow("AAA");
  game.TapRow({0, 1, 2}, 0.1);
  game.TapButton(GetParam().open);
  game.RunSeconds(2);
  EXPECT_THAT(game.Look().windows, Contains(GetParam().window));
  game.TapButton(GetParam().back);
  game.RunSeconds(1);
  EXPECT_THAT(game.Look().windows, ElementsAre("Win"));
  EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "4");
}

INSTANTIATE_TEST_SUITE_P(GameController, AWinUnder,
                         testing::Values(Over{"PauseButton", "Pause", "ResumeButton"},
                                         Over{"CoinsButton", "PowerUpStore", "CloseButton"}),
                         [](const testing::TestParamInfo<Over>& info) {
                           return std::string(info.param.window);
                         });

TEST(GameController, OfflineNothingFollowsALossAndAReplayIsNoNewStart) {
  PuzzleRig game(7);
  LevelPlayer(game).Lose();
  game.Do("network off");
  int refusals = 0;
  for (const auto request : {&Game::ReplayLevel, &Game::Revive, &Game::PlayNextLevel}) {
    request(engine::Callback<>::Unowned([&] { ++refusals; }));
    game.RunSeconds(1);
    EXPECT_THAT(game.Look().windows, ElementsAre("Lose", "NoInternet"));
    game.Key(engine::Key::Escape);
    game.RunSeconds(1);
  }
  EXPECT_EQ(refusals, 3);
  EXPECT_TRUE(game.Dock().IsFilled());

  game.Do("network on");
  Game::ReplayLevel();
  game.RunSeconds(2);
  EXPECT_EQ(game.Level().GetPercentageMade(), 0);
  EXPECT_TRUE(game.Dock().IsEmpty());
  EXPECT_THAT(game.LevelEvents(), ElementsAre("StartLevel level_7", "FailLevel level_7"));
}

TEST(GameController, TheMenuTakesTheLevelOffTheScreenAndPlayBringsItBack) {
  PuzzleRig game(14);
  EXPECT_EQ(ChaptersManager::Instance->CurrentKitchen(), "Kitchen_peach");
  LevelPlayer(game).TakeBestTile();
  Game::ReturnToMenu(false);
  game.RunSeconds(1);
  EXPECT_TRUE(game.Shows("MainMenu"));
  EXPECT_TRUE(engine::FindComponents<TileBehavior>().empty());
  EXPECT_FALSE(engine::FindObject("Tray") || engine::FindObject("Chef"));

  Game::Instance()->PlayCurrentLevel();
  LevelPlayer(game).WaitForBoard();
  LevelPlayer(game).TakeBestTile();
  EXPECT_EQ(game.Look().dock.size(), 1U);
}

TEST(GameController, PlayGoesOnFarPastTheLastLevel) {
  PuzzleRig game(5000);
  const auto level = game.Level().Level();
  game.Level().LoadLevelByChapter(5000, {});
  EXPECT_EQ(game.Level().Level(), level);
  EXPECT_EQ(game.Level().TotalTilesCount(), level->GetAmountOfFilledCells());
}

TEST(GameController, TheLoadByDisplayedIndexKeepsItsRandomLevelUntilItIsWon) {
  PuzzleRig game;
  game.Level().UnloadLevel();
  Game::LoadLevel(5000, {});
  const auto level = game.Level().Level();
  for (int replay = 0; replay < 3; ++replay) {
    Game::LoadNextLevel({});
    EXPECT_EQ(game.Level().Level(), level);
  }
}

}  // namespace
