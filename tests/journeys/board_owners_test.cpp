#include <gmock/gmock.h>

#include "../puzzle/puzzle_rig.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "support/looks.h"

// Each of the board's holds is its owner's: lifting one leaves the others, a short step keeps a tap until
// every step has ended, and whatever ends a level ends its steps and the taps they keep.
namespace {

using namespace testing;
using engine::Ref;
using test::Game;
using test::PuzzleRig;
using Board = RaycastController;

/// A tap's press and release.
constexpr int kTapFrames = 2;

bool AnyReportedFree(PuzzleRig& game) {
  return std::ranges::any_of(game.Look().tiles, &drive::TileView::free);
}

/// Whether the tile moves within the next few frames, as it does when it refuses a tap.
bool Shakes(PuzzleRig& game, const TileBehavior& tile) {
  const engine::Vec3 rest = tile.GetTransform().LocalPosition();
  for (int frame = 0; frame < 4; ++frame) {
    game.RunFrames(1);
    if (glm::distance(tile.GetTransform().LocalPosition(), rest) > 1e-4F) return true;
  }
  return false;
}

void StockPowerUps() {
  for (const PUType type : {PUType::Undo, PUType::ExtraSlot, PUType::Shuffle, PUType::Hint})
    VantorCustom_PUController::SetPowerUpAmount(type, 99);
}

/// Runs frames while `holds`, failing on any that reports a tile free; then the board must take taps.
void ExpectNoTileFreeWhile(PuzzleRig& game, const std::function<bool()>& holds) {
  int frame = 0;
  for (; frame < test::kMostFrames && holds(); ++frame) {
    ASSERT_FALSE(AnyReportedFree(game)) << "frame " << frame << " reports a tile free";
    game.RunFrames(1);
  }
  EXPECT_GT(frame, 10) << "it did not hold";
  EXPECT_LT(frame, test::kMostFrames) << "it never ended";
  game.RunFrames(2);
  EXPECT_TRUE(AnyReportedFree(game)) << "the board did not come back once its holds had ended";
}

// Resume lifts the pause's hold only: the shuffle that it paused still holds the board until it is done.
TEST(BoardHolds, PauseAndResumeDuringAShuffleLeaveTheShufflesHold) {
  PuzzleRig game;
  StockPowerUps();
  game.Lay({{"ABCABC", "DEFDEF"}, {".....", "....."}});
  game.TapButton("ShuffleButton");
  Game::PauseGame();
  game.RunFrames(2);
  Game::ResumeGame(true);
  ExpectNoTileFreeWhile(game, [] { return PuzzleRig::Level().IsBusy(); });
}

// Play again's board is held from the press until it has been dealt, as the first one is; the lost board
// meanwhile takes nothing either.
TEST(BoardHolds, PlayAgainHoldsTheBoardUntilItsDealEnds) {
  PuzzleRig game;
  game.Lay({{"ABCDEFG", "HIJKLMN"}, {"......", "......"}});
  game.TapRow({0, 1}, 0.3);
  PuzzleRig::Level().OnTimerFinished();
  game.RunFramesUntil([&] { return game.Shows("Lose"); }, 240);
  game.TapButton("PlayAgainButton");
  // Until the new board has been busy being dealt, and is no longer.
  bool dealing = false;
  bool dealt = false;
  ExpectNoTileFreeWhile(game, [&] {
    const bool busy = PuzzleRig::Level().IsBusy();
    dealt = dealt || (dealing && !busy);
    dealing = busy;
    return !dealt;
  });
}

// A tip that closes while another owner holds the board lifts its own hold only.
TEST(BoardHolds, ATipClosedLeavesAnotherOwnersHold) {
  PuzzleRig game;
  game.MakeTheUndoTipDue();
  game.RunFramesUntil([] { return PopUpsTutorial::IsActive(); }, 120);
  Board::Disable(Board::Hold::Pause);  // as the pause would, were it to come over the tip
  game.RunSeconds(1);
  game.Tap({270, 480});
  game.RunFramesUntil([] { return !PopUpsTutorial::IsActive(); }, 60);
  game.RunSeconds(0.4);
  EXPECT_FALSE(AnyReportedFree(game)) << "the tip's close lifted the pause's hold";
  Board::Enable(Board::Hold::Pause);
  game.RunFrames(1);
  EXPECT_TRUE(AnyReportedFree(game)) << "the board did not come back once the pause had gone";
}

/// The tile that the tap lands on is kept for the step's end, whichever ends last.
struct Steps {
  std::string name;
  /// Lays a board and begins the steps; returns on the frame after the press that began the last.
  std::function<void(PuzzleRig&)> begin;
  /// Whether a step still runs, as play sees it.
  std::function<bool(PuzzleRig&)> runs;
  /// The column of the first row to tap during the steps.
  int tapped;

  friend void PrintTo(const Steps& row, std::ostream* out) { *out << row.name; }
};

class KeptTap : public TestWithParam<Steps> {};

TEST_P(KeptTap, IsTakenOnlyOnceEveryStepHasEnded) {
  PuzzleRig game;
  StockPowerUps();
  GetParam().begin(game);
  const auto tile = PuzzleRig::TileAt(GetParam().tapped);
  ASSERT_TRUE(tile->TakesTap()) << "the tile is not reported free during the steps";
  game.TapTile(tile);
  int frame = 0;
  for (; frame < test::kMostFrames && GetParam().runs(game); ++frame) {
    ASSERT_FALSE(tile->IsSubmitted()) << "taken at frame " << frame << ", while a step still ran";
    game.RunFrames(1);
  }
  ASSERT_GT(frame, 3) << "the steps were over before the tap";
  game.RunFrames(2);
  EXPECT_TRUE(tile->IsSubmitted()) << "the kept tap was not given as the steps ended";
}

/// Until the last of the tiles that return from the tray has landed.
bool UndoFlies(PuzzleRig&) { return !PuzzleRig::Level().ReturningTiles().empty(); }

INSTANTIATE_TEST_SUITE_P(
    BoardHolds, KeptTap,
    Values(Steps{"UndosFlight",
                 [](PuzzleRig& game) {
                   game.LayRow("ABCDEF");
                   game.TapRow({0}, 0.6);
                   game.TapButton("UndoButton");
                 },
                 UndoFlies, 1},
           Steps{"UndoPressedWhileTheExtraPlaceComesIn",
                 [](PuzzleRig& game) {
                   game.LayRow("BAAACDEF");
                   game.TapRow({0}, 0.6);
                   game.TapRow({1, 2, 3}, 0);
                   game.RunFramesUntil([&] { return game.Dock().IsLeaving(); }, 60);
                   game.TapOn(*test::Named("ExtraSlotButton"));
                   game.TapOn(*test::Named("UndoButton"));
                   ASSERT_TRUE(UndoFlies(game)) << "Undo did not act while the extra place came in";
                 },
                 [](PuzzleRig& game) { return UndoFlies(game) || game.Dock().IsExtraPlaceComingIn(); }, 4}),
    [](const auto& info) { return info.param.name; });

// Tiles that return together, as a revive's three do, are one step: a tap is kept until the last has landed,
// and whoever asked hears of the return once.
TEST(BoardHolds, TilesThatReturnTogetherAreOneStep) {
  PuzzleRig game;
  game.LayRow("ABCDEFGH");
  game.TapRow({0, 1, 2}, 0.3);
  game.RunSeconds(0.5);
  int heard = 0;
  PuzzleRig::Level().ReturnTiles(3, {&PuzzleRig::Level(), [&] { ++heard; }});
  const auto tile = PuzzleRig::TileAt(4);
  game.TapTile(tile);
  int frame = 0;
  for (; frame < test::kMostFrames && UndoFlies(game); ++frame) {
    ASSERT_FALSE(tile->IsSubmitted()) << "taken at frame " << frame << ", while a tile still flew back";
    ASSERT_EQ(heard, 0) << "the return was reported at frame " << frame << ", before the last tile landed";
    game.RunFrames(1);
  }
  game.RunFrames(2);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(tile->IsSubmitted()) << "the kept tap was not given as the tiles landed";
}

// A hold that comes during a step drops the tap that it kept: the player's tap was for a board in play.
TEST(BoardHolds, AHoldDuringAStepDropsTheKeptTap) {
  PuzzleRig game;
  StockPowerUps();
  game.LayRow("ABCDEF");
  game.TapRow({0}, 0.6);
  game.TapButton("UndoButton");
  const auto tile = PuzzleRig::TileAt(1);
  game.TapTile(tile);
  Game::PauseGame();
  game.RunFramesUntil([&] { return !UndoFlies(game); }, 120);
  Game::ResumeGame(true);
  game.RunSeconds(0.5);
  EXPECT_FALSE(tile->IsSubmitted()) << "a tap kept before the pause was taken after it";
}

// Leaving a level while Undo's tile flies ends its step and drops its kept tap: the next board takes a tap
// at once, and no tile of it is taken that was not tapped.
TEST(BoardHolds, ALevelLeftDuringUndosFlightLeavesTheNextOneInPlay) {
  PuzzleRig game;
  StockPowerUps();
  game.LayRow("ABCDEF");
  game.TapRow({0}, 0.6);
  game.TapButton("UndoButton");
  game.TapTile(PuzzleRig::TileAt(1));
  ASSERT_TRUE(UndoFlies(game));
  game.LayRow("ABCDEF");
  game.RunSeconds(0.5);
  EXPECT_TRUE(game.Dock().IsEmpty()) << "a tap kept on the level before was given to this one";
  EXPECT_EQ(Board::Now(), Board::State::Ready);
  const auto tile = PuzzleRig::TileAt(2);
  game.TapTile(tile);
  EXPECT_TRUE(tile->IsSubmitted()) << "the next level kept its first tap for a step of the one before";
}

// Taps kept during Undo's flight that fill the tray leave no room for a fresh tap in the frame they are
// given: it meets a board that is held, and takes nothing, with no shake of a tile that looked free.
TEST(BoardHolds, AFreshTapMeetsTheBoardThatTheKeptTapsLeave) {
  PuzzleRig game;
  StockPowerUps();
  // Four in the tray after Undo, and taps kept during its flight.
  const auto keepTaps = [&](std::initializer_list<int> columns) {
    game.LayRow("ABCDEFGHI");
    game.TapRow({0, 1, 2, 3, 4}, 0.3);
    game.RunSeconds(0.5);
    game.TapButton("UndoButton");
    game.TapRow(columns, 0);
    ASSERT_TRUE(UndoFlies(game));
  };
  keepTaps({5, 6});
  int flight = 0;
  for (; flight < 120 && UndoFlies(game); ++flight) game.RunFrames(1);
  // Again, with a fresh tap pressed in the very frame that the tile lands and the kept taps fill the tray.
  keepTaps({5, 6, 7});
  game.RunFrames(flight - 1 - kTapFrames);
  ASSERT_TRUE(UndoFlies(game));
  const auto fresh = PuzzleRig::TileAt(8);
  game.TapTile(fresh);
  ASSERT_FALSE(UndoFlies(game));
  EXPECT_EQ(PuzzleRig::DockLetters(), "ABCDFGH");
  EXPECT_FALSE(fresh->IsSubmitted());
  EXPECT_FALSE(Shakes(game, *fresh)) << "the fresh tap was judged by the board before the kept taps";
}

// From Undo's press, the tile that the returning one will cover is covered: not free, and a tap on it is
// refused at once rather than kept for the landing.
TEST(BoardHolds, UndosLandingSpotIsCoveredFromThePress) {
  PuzzleRig game;
  StockPowerUps();
  game.Lay({{"A.....", "......"}, {"BCDEFG", "......"}});
  const auto top = PuzzleRig::TileAt(0, 0, 0);
  game.TapTile(top);
  game.RunSeconds(0.6);
  const auto beneath = PuzzleRig::TileAt(0, 0, 1);
  ASSERT_TRUE(beneath->TakesTap()) << "the tile beneath was not uncovered";
  game.TapButton("UndoButton");
  ASSERT_TRUE(UndoFlies(game));
  EXPECT_FALSE(beneath->TakesTap()) << "the landing spot is free while the tile flies back to it";
  game.TapTile(beneath);
  EXPECT_TRUE(Shakes(game, *beneath)) << "the tap on the landing spot was not refused at once";
  game.RunSeconds(1);
  EXPECT_FALSE(beneath->IsSubmitted());
  EXPECT_TRUE(game.Dock().IsEmpty());
}

// A tile under ice or in a crate refuses a tap, and so is never reported free; once the effect has gone,
// it takes one.
TEST(BoardHolds, IceAndCratesAreNotReportedFreeWhileTheyRefuse) {
  using Effect = Pipkin::TileEffectType;
  PuzzleRig game;
  game.Lay({{"ABCAAB", "......"}, {".....", "....."}},
           {{{1, 0, 0}, Effect::Ice}, {{2, 0, 0}, Effect::Crate}});
  for (const int x : {1, 2}) {
    const auto tile = PuzzleRig::TileAt(x);
    EXPECT_FALSE(tile->TakesTap()) << "column " << x;
    game.TapTile(tile);
    game.RunSeconds(0.3);
    EXPECT_FALSE(tile->IsSubmitted()) << "column " << x << " took a tap";
  }
  const auto view = game.Look();
  EXPECT_EQ(std::ranges::count_if(view.tiles, &drive::TileView::free), 4) << "of the six, two have effects";
  game.TapRow({0, 3, 4}, 0.3);
  game.RunSeconds(0.5);
  EXPECT_TRUE(PuzzleRig::TileAt(2)->TakesTap()) << "the crate did not break as tiles were taken";
}

}  // namespace
