/*
 * Takes whole levels through wins, losses, replays, the menu and the store, and checks which
 * windows show, what is saved and which level events are reported. The flow is driven through
 * static functions of Game, so its state is shared and has to be cleared between worlds. Saved
 * values are read back as text. Many steps come while another is still pending, so the seconds run
 * between calls are part of what is tested.
 */
#include "engine/scene/scenes.h"
#include "meta/chapters/chapters_manager.h"
#include "puzzle_rig.h"
#include "shell/windows/menu_controller.h"
#include "support/level_player.h"
#include "support/tips.h"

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
  // Both calls come after the level is won. Neither may count the win again or turn it into a
  // loss: the index moves from 2 to 3, one star is paid, and the events below hold a single
  // completion.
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
  // The button is pressed just after the last tile is tapped, so the win falls due while the other
  // window is open. It must neither push that window aside nor be forgotten.
  game.TapButton(GetParam().open);
  game.RunSeconds(2);
  EXPECT_THAT(game.Look().windows, Contains(GetParam().window));
  game.TapButton(GetParam().back);
  game.RunSeconds(1);
  EXPECT_THAT(game.Look().windows, ElementsAre("Win"));
  // Returning also leaves the win counted: the saved index has moved on to 4.
  EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "4");
}

INSTANTIATE_TEST_SUITE_P(GameController, AWinUnder,
                         testing::Values(Over{"PauseButton", "Pause", "ResumeButton"},
                                         Over{"CoinsButton", "PowerUpStore", "CloseButton"}),
                         [](const testing::TestParamInfo<Over>& info) {
                           // The window's id becomes the name of the test, so it may hold only
                           // letters, digits and underscores.
                           return std::string(info.param.window);
                         });

TEST(GameController, OfflineNothingFollowsALossAndAReplayIsNoNewStart) {
  PuzzleRig game(7);
  LevelPlayer(game).Lose();
  game.Do("network off");
  int refusals = 0;
  // Pointers to the functions carry no default arguments, so the callback is given in each call.
  // It counts the refusals, one for each request.
  for (const auto request : {&Game::ReplayLevel, &Game::Revive, &Game::PlayNextLevel}) {
    request(engine::Callback<>::Unowned([&] { ++refusals; }));
    game.RunSeconds(1);
    EXPECT_THAT(game.Look().windows, ElementsAre("Lose", "NoInternet"));
    // Closes the notice and leaves the loss on the screen, so that each request starts from the
    // same two windows.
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
  // Neither the refused requests nor the replay that went through add a second start.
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
  // One tile had been taken before the menu was opened and one after. A dock of one shows that the
  // level began anew.
  EXPECT_EQ(game.Look().dock.size(), 1U);
}

TEST(GameController, PlayGoesOnFarPastTheLastLevel) {
  PuzzleRig game(5000);
  const auto level = game.Level().Level();
  // Loading the same index again must give the same level, though the index lies far beyond the
  // levels there are.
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
    // The level has not been won, so loading the next one must give the same level each time and
    // not draw another.
    Game::LoadNextLevel({});
    EXPECT_EQ(game.Level().Level(), level);
  }
}

/// How a world is left: in the middle of what, with the assertion that it was so.
struct Left {
  const char* name;
  // Runs on the old world just before it is destroyed. An assertion that fails inside leaves only
  // this function, and the test goes on.
  std::function<void(PuzzleRig&)> leave;

  friend void PrintTo(const Left& left, std::ostream* out) { *out << left.name; }
};

class ANewWorld : public testing::TestWithParam<Left> {};

// The next world starts with no level in play, no store open over one and no loss to wait for, so that its
// menu opens the store.
TEST_P(ANewWorld, KeepsNothingOfTheLevelThatTheLastOneLeft) {
  {
    // Lives only to the end of this block, so the old world is gone before the next one is made.
    PuzzleRig last;
    GetParam().leave(last);
  }
  test::Sandbox next;
  EXPECT_FALSE(Game::IsGameActive());
  EXPECT_FALSE(Game::IsStoreOpenInGame());
  // The saved values are set before the scene loads, so that it starts at the menu with the
  // tutorial already done.
  next.Set("Chapters/CurrentLevelIndex", "3");
  next.Set("Tutorial/hasFinishedTutorial", "True");
  test::SkipTips(next);
  engine::Scenes::Load("MainGame");
  next.RunFramesUntil([] {
    // The controller may not exist during the first frames, so it is tested before it is asked.
    const auto menus = VantorFramework::MenuController::Instance();
    return menus && menus->IsWindowShowing("MainMenu");
  });
  Game::OpenStore(false);
  next.RunSeconds(1);
  EXPECT_THAT(next.Look().windows, Contains("PowerUpStore"));
}

INSTANTIATE_TEST_SUITE_P(
    GameController, ANewWorld,
    testing::Values(Left{"InPlay", [](PuzzleRig&) { ASSERT_TRUE(Game::IsGameActive()); }},
                    Left{"InTheStore",
                         [](PuzzleRig& game) {
                           Game::OpenStore(true);
                           game.RunSeconds(0.5);
                           ASSERT_TRUE(Game::IsStoreOpenInGame());
                         }},
                    Left{"WhileALossWaitsForItsTray",
                         [](PuzzleRig& game) {
                           game.LayRow("ABCDEFG");
                           game.TapRow({0, 1, 2, 3, 4, 5}, 0.2);
                           game.TapTile(PuzzleRig::TileAt(6));
                           // Stops at the first frame on which the level is no longer active. The
                           // loss is then decided, but its window still waits for the full tray to
                           // be seen.
                           game.RunFramesUntil([] { return !Game::IsGameActive(); }, 60);
                           // A pause asked for during that wait must open nothing. The world is
                           // then left with the loss still pending.
                           Game::PauseGame();
                           game.RunFrames(2);
                           ASSERT_FALSE(game.Shows("Lose")) << "the loss no longer waits";
                           ASSERT_FALSE(game.Shows("Pause")) << "a pause came during the loss";
                         }}),
    [](const testing::TestParamInfo<Left>& info) { return std::string(info.param.name); });

}  // namespace
