#include <gmock/gmock.h>

#include "../puzzle/puzzle_rig.h"
#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "support/looks.h"

// A tile looks free on every frame that it takes a tap, and covered on every frame that it refuses one: as a
// level starts, as a tile is uncovered or covered again, after a shuffle and after a revive.
namespace {

using namespace testing;
using engine::Ref;
using test::PuzzleRig;

/// Nearer white than the covered grey.
bool ReadsFree(engine::Color color) {
  const float middle = (1 + TileBehavior::kCoveredColor.r) / 2;
  return (color.r + color.g + color.b) / 3 > middle;
}

engine::Vec2 PixelOf(const TileBehavior& tile) {
  return engine::Screen::ToDisplay(
      engine::Camera::Main()->WorldToScreenPoint(tile.GetTransform().Position()));
}

/// Runs the game frame by frame and, after each, compares every board tile's look with its rule.
class Watch {
 public:
  explicit Watch(PuzzleRig& game) : game_(game), tookTaps_(AnyTakesTap()) {}

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame();
  }
  /// Until `done` holds, at most `most` frames; then `after` more.
  void FramesUntil(const std::function<bool()>& done, int most, int after = 30) {
    for (int frame = 0; frame < most && !done(); ++frame) Frame();
    EXPECT_TRUE(done()) << "not within " << most << " frames";
    Frames(after);
  }
  /// A press in one frame and its release in the next, as the driver's tap.
  void Tap(engine::Vec2 pixel) {
    Press(pixel);
    Release(pixel);
  }
  void Press(engine::Vec2 pixel) { Finger(engine::FingerAction::Down, pixel); }
  void Release(engine::Vec2 pixel) { Finger(engine::FingerAction::Up, pixel); }

  /// "frame 3: (x:0, y:0, layerId:1) takes a tap, but is drawn covered", the first few of them.
  std::vector<std::string> faults;

 private:
  static constexpr std::size_t kFaultsShown = 8;

  static bool AnyTakesTap() {
    return std::ranges::any_of(PuzzleRig::Level().GetActiveTiles(false),
                               [](auto tile) { return tile->TakesTap(); });
  }

  void Finger(engine::FingerAction action, engine::Vec2 pixel) {
    engine::Input::Post(engine::FingerEvent{action, engine::Screen::FromDisplay(pixel)});
    Frame();
  }

  void Frame() {
    game_.RunFrames(1);
    ++frame_;
    // The board's own colours come with its taps, with no fade still to go.
    const bool tapsCome = !std::exchange(tookTaps_, AnyTakesTap()) && tookTaps_;
    for (const auto tile : PuzzleRig::Level().GetActiveTiles(false)) {
      Compare(*tile);
      if (tapsCome) CompareExactly(*tile);
    }
  }

  void Compare(const TileBehavior& tile) {
    const bool takes = tile.TakesTap();
    const bool plate = ReadsFree(tile.backgroundSpriteRenderer->color) == takes;
    const bool icon = ReadsFree(tile.iconSpriteRenderer->color) == takes;
    if (plate && icon) return;
    const char* part = plate ? "its icon " : icon ? "its plate " : "";
    Add(fmt::format("{} a tap, but {}is drawn {}", takes ? "takes" : "refuses", part,
                    takes ? "covered" : "free"),
        tile);
  }

  void CompareExactly(const TileBehavior& tile) {
    const engine::Color own = tile.TakesTap() ? engine::Color::White() : TileBehavior::kCoveredColor;
    const engine::Color drawn = tile.backgroundSpriteRenderer->color;
    if (drawn == own && tile.iconSpriteRenderer->color == own) return;
    Add(fmt::format("as taps come, is drawn #{}, not in its own colour #{}", drawn.ToHex(), own.ToHex()),
        tile);
  }

  void Add(const std::string& fault, const TileBehavior& tile) {
    if (faults.size() < kFaultsShown)
      faults.push_back(fmt::format("frame {}: {} {}", frame_, tile.GetElementPosition().ToString(), fault));
  }

  PuzzleRig& game_;
  bool tookTaps_;
  int frame_ = 0;
};

/// A moment of the level, played and watched frame by frame from its start.
struct Moment {
  std::string name;
  std::function<void(PuzzleRig&, Watch&)> play;

  friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class TileLooks : public TestWithParam<Moment> {};

TEST_P(TileLooks, FreeOnEveryFrameThatItTakesATapAndCoveredOnEveryOther) {
  PuzzleRig game;
  for (const PUType type : {PUType::Undo, PUType::Shuffle})
    VantorCustom_PUController::SetPowerUpAmount(type, 9);
  Watch watch(game);
  GetParam().play(game, watch);
  EXPECT_THAT(watch.faults, IsEmpty());
}

/// The top tile lies over the corners of four.
const std::vector<test::Rows> kOverFour{{"A"}, {"BC", "DE"}};

void WaitUntilItTakesAPress(PuzzleRig& game, std::string_view button) {
  game.RunFramesUntil([&] { return test::Named(button) && test::TakesPress(*test::Named(button)); });
}

Moment DoubleTap(int framesApart) {
  return {fmt::format("ADoubleTap{}FramesApart", framesApart), [framesApart](PuzzleRig& game, Watch& watch) {
            game.Lay(kOverFour);
            const engine::Vec2 top = PixelOf(*PuzzleRig::TileAt(0));
            watch.Tap(top);
            watch.Frames(framesApart);
            watch.Tap(top);
            watch.Frames(30);
            EXPECT_EQ(PuzzleRig::Dock().Elements().size(), 2U) << "the second tap took no tile";
          }};
}

std::vector<Moment> Moments() {
  std::vector<Moment> moments{
      {"ALevelsStart",
       [](PuzzleRig&, Watch& watch) {
         PuzzleRig::Level().LoadLevelByChapter(3, {});
         watch.FramesUntil([] { return !PuzzleRig::Level().IsBusy(); }, 300);
       }},
      {"UndosTileLandingOverOthers",
       [](PuzzleRig& game, Watch& watch) {
         game.Lay(kOverFour);
         game.TapRow({0}, 0.6);
         WaitUntilItTakesAPress(game, "UndoButton");
         watch.Tap(game.MiddleOf(*test::Named("UndoButton")));
         watch.FramesUntil([] { return PuzzleRig::TileAt(0) != nullptr; }, 120);
       }},
      {"AShuffle",
       [](PuzzleRig& game, Watch& watch) {
         game.Lay({{"ABC", "ABC"}, {"DEFD", "EFDE", "FDEF"}});
         WaitUntilItTakesAPress(game, "ShuffleButton");
         watch.Tap(game.MiddleOf(*test::Named("ShuffleButton")));
         watch.FramesUntil([] { return RaycastController::Now() == RaycastController::State::Ready; }, 300);
       }},
      {"ARevive",
       [](PuzzleRig& game, Watch& watch) {
         // The top row uncovers the row beneath as it goes, and the three that come back cover part of it.
         game.Lay({{"ABCDEFG", "......."}, {"HIJKLM"}});
         game.TapRow({0, 1, 2, 3, 4, 5, 6}, 0.2);
         game.RunFramesUntil([&] { return game.Shows("Lose"); });
         game.TapButton("ContinueButton");
         WaitUntilItTakesAPress(game, "Collect");
         watch.Tap(game.MiddleOf(*test::Named("Collect")));
         watch.FramesUntil([] { return PuzzleRig::Level().GetActiveTiles(false).size() == 9; }, 300);
       }},
  };
  for (int apart = 0; apart <= 6; ++apart) moments.push_back(DoubleTap(apart));
  return moments;
}

INSTANTIATE_TEST_SUITE_P(TileLooks, TileLooks, ValuesIn(Moments()),
                         [](const auto& info) { return info.param.name; });

// A finger that taps one spot every 0.15 s over a stack of tiles takes each as it comes free, and each looks
// free from the frame it does.
TEST(TileLooks, AHurriedFingerOverAStackLosesNoTap) {
  PuzzleRig game;
  const test::Rows none{"..", ".."};
  game.Lay({{"A"}, none, {"A"}, none, {"A"}, none, {"B"}, none, {"B"}, none, {"B"}});
  const engine::Vec2 spot = PixelOf(*PuzzleRig::TileAt(0));
  Watch watch(game);
  for (int tap = 0; tap < 6; ++tap) {
    const auto top = PuzzleRig::TileAt(0, 0, 2 * tap);
    ASSERT_TRUE(top);
    watch.Press(spot);
    EXPECT_TRUE(top->IsSubmitted()) << "tap " << tap << " did not take the tile on top";
    watch.Release(spot);
    watch.Frames(7);
  }
  EXPECT_THAT(watch.faults, IsEmpty());
}

}  // namespace
