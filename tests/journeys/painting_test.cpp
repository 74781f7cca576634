#include <climits>

#include <gmock/gmock.h>

#include "engine/render/stage.h"
#include "support/boot.h"
#include "support/level_player.h"
#include "support/regular.h"

namespace {

using namespace testing;

/// Paints every frame of the game into a window of its own, as the game paints into its display, and holds
/// the frames whose picture is not what painting the same list whole gives.
class Painting final : public engine::System {
 public:
  static constexpr engine::Vec2Int kSize{540, 960};

  explicit Painting(bool displayKeepsPicture) { window_.keepsPicture = displayKeepsPicture; }

  void Draw() override {
    ++frame_;
    const int presented = window_.presented;
    rendering_.BeginFrame();
    rendering_.Draw();
    if (window_.presented == presented) return;
    rendering_.RepaintShown();
    const engine::Bitmap whole = window_.Read();
    if (!(window_.shown == whole)) faults.push_back(Difference(whole));
  }

  int Pictures() const { return window_.presented; }
  /// In whole pictures.
  double Painted() const { return double(rendering_.PixelsPainted()) / (kSize.x * kSize.y); }

  std::vector<std::string> faults;

 private:
  std::string Difference(const engine::Bitmap& whole) const {
    int count = 0;
    engine::Vec2Int low(INT_MAX);
    engine::Vec2Int high(-1);
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        if (window_.shown.At(x, y) == whole.At(x, y)) continue;
        ++count;
        low = glm::min(low, {x, y});
        high = glm::max(high, {x, y});
      }
    }
    return fmt::format("frame {}: {} pixels differ, from ({}, {}) to ({}, {}) down from the top left", frame_,
                       count, low.x, low.y, high.x, high.y);
  }

  test::Stage::Window window_{kSize};
  engine::RenderSystem rendering_{window_};
  int frame_ = 0;
};

/// Whether the display keeps what it showed, or a texture keeps it for the display.
class PaintingJourney : public TestWithParam<bool> {};

// A minute from the first launch: the privacy notice and the age keypad, the main menu and its animations,
// the shop dragged, a window opened and closed, and a level played with a pause on the way.
TEST_P(PaintingJourney, EachFrameShowsWhatPaintingTheWholePictureWould) {
  test::Sandbox game({.scene = ""});
  Painting& painting = game.GetEngine().AddSystem<Painting>(GetParam());
  test::Boot(game, test::Regular(14));
  game.Wait(3);
  game.Drag({270, 450}, {110, 450}, 0.6);
  game.Wait(1);
  game.Drag({110, 450}, {270, 450}, 0.6);
  game.Wait(1);
  game.TapButton("SettingsTab");
  game.Wait(1.5);
  game.TapButton("HomeTab");
  game.Wait(1);
  game.TapButton("PlayButton");
  test::LevelPlayer player(game);
  player.WaitForBoard();
  for (int tile = 0; tile < 9; ++tile) player.TakeBestTile();
  game.TapButton("PauseButton");
  game.Wait(1);
  game.Key(engine::Key::Escape);
  game.Wait(1);
  player.TryToWin();
  game.Wait(2);
  EXPECT_THAT(painting.faults, IsEmpty());
  // Most pictures painted only what changed.
  EXPECT_GT(painting.Pictures(), 1000);
  EXPECT_LT(painting.Painted(), 0.5 * painting.Pictures());
}

INSTANTIATE_TEST_SUITE_P(Painting, PaintingJourney, Bool());

}  // namespace
