#include <gmock/gmock.h>

#include "../puzzle/puzzle_rig.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "support/looks.h"

// The board's own holds keep the windows' word: a tile that `look` reports free takes its tap, at once or as
// a short step ends, and a board that takes no tap for longer does not look as in play.
namespace {

using namespace testing;
using engine::Ref;
using test::Frame;
using test::kAlike;
using test::kMostFrames;
using test::PuzzleRig;
using Board = RaycastController;

/// Where the tile's middle shows, in display pixels, as `look` gives it.
engine::Vec2Int PixelOf(const TileBehavior& tile) {
  return glm::round(
      engine::Screen::ToDisplay(engine::Camera::Main()->WorldToScreenPoint(tile.GetTransform().Position())));
}

/// The first tile that `look` reports free, or none.
Ref<TileBehavior> ReportedFree(PuzzleRig& game) {
  for (const drive::TileView& seen : game.Look().tiles) {
    if (!seen.free || seen.underInterface) continue;
    for (const auto tile : PuzzleRig::Level().GetActiveTiles(false)) {
      if (PixelOf(*tile) == engine::Vec2Int(seen.x, seen.y) && tile->LayerID() == seen.layer) return tile;
    }
  }
  return nullptr;
}

bool AnyReportedFree(PuzzleRig& game) {
  return std::ranges::any_of(game.Look().tiles, &drive::TileView::free);
}

/// A step of the board, short, during which it looks as in play.
struct Step {
  std::string name;
  /// Lays a board and begins the step; returns on the frame after the press that began it.
  std::function<void(PuzzleRig&)> begin;

  friend void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }
};

class ShortStep : public TestWithParam<Step> {};

// A tap on a tile reported free, on each of the step's first twenty frames, is taken within a second.
TEST_P(ShortStep, TakesATapOnATileReportedFreeAtEveryFrame) {
  PuzzleRig game;
  for (const PUType type : {PUType::Undo, PUType::ExtraSlot})
    VantorCustom_PUController::SetPowerUpAmount(type, 99);
  for (int frame = 0; frame <= 20; ++frame) {
    GetParam().begin(game);
    game.RunFrames(frame);
    const auto tile = ReportedFree(game);
    ASSERT_TRUE(tile) << "frame " << frame << ": the board looks as in play, yet no tile is reported free";
    game.TapTile(tile);
    int waited = 0;
    for (; waited < 60 && !tile->IsSubmitted(); ++waited) game.RunFrames(1);
    EXPECT_TRUE(tile->IsSubmitted()) << "a tap at frame " << frame << " was lost";
    game.RunSeconds(0.6);
  }
}

INSTANTIATE_TEST_SUITE_P(BoardHolds, ShortStep,
                         Values(Step{"UndosFlight",
                                     [](PuzzleRig& game) {
                                       game.LayRow("ABCDEF");
                                       game.TapRow({0}, 0.6);
                                       game.TapButton("UndoButton");
                                     }},
                                Step{"TheExtraPlace",
                                     [](PuzzleRig& game) {
                                       game.LayRow("ABCDEF");
                                       game.TapButton("ExtraSlotButton");
                                     }},
                                Step{"TheExtraPlaceWhileATripleLeaves",
                                     [](PuzzleRig& game) {
                                       game.LayRow("AAABCDEF");
                                       game.TapRow({0, 1, 2}, 0);
                                       game.RunFramesUntil([&] { return game.Dock().IsLeaving(); }, 60);
                                       game.TapOn(*test::Named("ExtraSlotButton"));
                                     }}),
                         [](const auto& info) { return info.param.name; });

/// A hold of the board with nothing over it.
struct Hold {
  std::string name;
  /// Lays a board whose second row stays on it, in play.
  std::function<void(PuzzleRig&)> lay;
  /// Begins the hold; returns on the frame it has begun.
  std::function<void(PuzzleRig&)> begin;
  /// Whether it still holds.
  std::function<bool(PuzzleRig&)> holds;

  friend void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }
};

class LongHold : public TestWithParam<Hold> {};

// On every frame of the hold, no tile is reported free, and the board does not look as it did in play.
TEST_P(LongHold, ReportsNoTileFreeAndDoesNotLookAsInPlay) {
  const Hold& row = GetParam();
  PuzzleRig game;
  row.lay(game);
  game.RunSeconds(0.5);
  const engine::Vec2 middle(PixelOf(*PuzzleRig::TileAt(0, 1)));
  const engine::Rect stays = engine::Rect::FromCorners(middle - 12.0F, middle + 12.0F);
  const Frame inPlay = Frame::Now();
  row.begin(game);
  int frame = 0;
  for (; frame < kMostFrames && row.holds(game); ++frame) {
    EXPECT_FALSE(AnyReportedFree(game)) << "frame " << frame << " reports a tile free";
    EXPECT_GT(Frame::Now().Unlike(inPlay, stays), kAlike) << "frame " << frame << " looks as in play";
    game.RunFrames(1);
  }
  EXPECT_GT(frame, 10) << "it did not hold";
}

void TakeARowOfSeven(PuzzleRig& game) {
  game.TapRow({0, 1, 2, 3, 4, 5}, 0.2);
  game.TapRow({6}, 0);
}

bool LoseIsNotUp(PuzzleRig& game) { return !game.Shows("Lose"); }

/// Taps, for each letter, a free tile of that kind in the first row other than the first, whose tile stays.
void TapKinds(PuzzleRig& game, std::string_view letters) {
  for (const char letter : letters) {
    const auto tiles = PuzzleRig::Level().GetActiveTiles(false);
    const auto tile = std::ranges::find_if(tiles, [&](const Ref<TileBehavior>& candidate) {
      const auto cell = candidate->GetElementPosition();
      return candidate->TakesTap() && 'A' + candidate->UniqueElementID() == letter &&
             !(cell.x == 0 && cell.y == 1);
    });
    ASSERT_NE(tile, tiles.end()) << "no free " << letter;
    game.TapTile(*tile);
  }
}

/// A full tray while a triple leaves, on the board of the row "AFullTrayAfter...": BCD and three more fill
/// it.
void FillTheTrayWhileATripleLeaves(PuzzleRig& game) {
  TapKinds(game, "AAA");
  game.RunFramesUntil([&] { return game.Dock().IsLeaving(); }, 60);
  TapKinds(game, "BCDEFGH");
  ASSERT_TRUE(game.Dock().IsLeaving() && game.Dock().IsFilled());
}

INSTANTIATE_TEST_SUITE_P(BoardHolds, LongHold,
                         Values(Hold{"ALossWaitingForItsTray",
                                     [](PuzzleRig& game) {
                                       game.Lay({{"ABCDEFG", "HIJKLMN"}, {"......", "......"}});
                                     },
                                     TakeARowOfSeven, LoseIsNotUp},
                                Hold{"AFullTrayWhileATripleLeaves",
                                     [](PuzzleRig& game) {
                                       game.Lay({{"AAABCDEFGH", "IJKLMNOPQR"}, {".........", "........."}});
                                     },
                                     [](PuzzleRig& game) {
                                       game.TapRow({0, 1, 2}, 0);
                                       game.RunFramesUntil([&] { return game.Dock().IsLeaving(); }, 60);
                                       game.TapRow({3, 4, 5, 6, 7, 8, 9}, 0);
                                       ASSERT_TRUE(game.Dock().IsLeaving() && game.Dock().IsFilled());
                                     },
                                     LoseIsNotUp},
                                Hold{"ALossByTheClockWithRoomInTheTray",
                                     [](PuzzleRig& game) {
                                       game.Lay({{"ABCDEFG", "HIJKLMN"}, {"......", "......"}});
                                     },
                                     [](PuzzleRig& game) {
                                       game.TapRow({0, 1}, 0.3);
                                       PuzzleRig::Level().OnTimerFinished();
                                       game.RunFrames(1);
                                     },
                                     LoseIsNotUp},
                                // Drawn held, then in play, then held again: each time as the board is.
                                Hold{"AFullTrayAfterAShuffle",
                                     [](PuzzleRig& game) {
                                       // Two of each kind, whichever of them the shuffle puts where a tile
                                       // stays.
                                       game.Lay({{"AAABCDEFGH", "ABCDEFGHIJ"}, {".........", "........."}});
                                       game.TapButton("ShuffleButton");
                                       game.RunFramesUntil([] { return !PuzzleRig::Level().IsBusy(); }, 240);
                                     },
                                     FillTheTrayWhileATripleLeaves, LoseIsNotUp},
                                Hold{"AFullTrayAfterALossAndARevive",
                                     [](PuzzleRig& game) {
                                       game.Lay({{"ABCDEFGAAH", "IJKLMNOPQR"}, {".........", "........."}});
                                       game.TapRow({0, 1, 2, 3, 4, 5, 6}, 0.2);
                                       game.RunFramesUntil([&] { return game.Shows("Lose"); }, 240);
                                       game.ReviveFromLose();
                                       game.RunFramesUntil(
                                           [] { return !PuzzleRig::Level().ReturningTiles().empty(); }, 240);
                                       game.RunFramesUntil(
                                           [] { return PuzzleRig::Level().ReturningTiles().empty(); }, 240);
                                       game.RunSeconds(0.5);
                                       ASSERT_EQ(PuzzleRig::DockLetters(), "ABCD");
                                     },
                                     [](PuzzleRig& game) {
                                       TapKinds(game, "AA");
                                       game.RunFramesUntil([&] { return game.Dock().IsLeaving(); }, 60);
                                       TapKinds(game, "EFGH");
                                       ASSERT_TRUE(game.Dock().IsLeaving() && game.Dock().IsFilled());
                                     },
                                     LoseIsNotUp},
                                Hold{"AShuffle",
                                     [](PuzzleRig& game) {
                                       game.Lay({{"ABCABC", "DEFDEF"}, {".....", "....."}});
                                     },
                                     [](PuzzleRig& game) { game.TapButton("ShuffleButton"); },
                                     [](PuzzleRig&) { return Board::Now() == Board::State::Held; }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
