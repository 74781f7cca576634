#include <climits>
#include <cstring>

#include <gmock/gmock.h>

#include "engine/render/stage.h"
#include "support/boot.h"
#include "support/level_player.h"
#include "support/regular.h"

namespace {

using namespace testing;

/// Frames of the journey, counted from the first launch.
struct Stretch {
  int from;
  int until;
};

/// The stretches that the cases compare, side by side. The last goes on to the end, so that together they
/// hold every frame. A stretch of 350 frames takes some 10 seconds in the debug build.
constexpr Stretch kStretches[] = {{0, 200},     {200, 450},   {450, 750},   {750, 1100},
                                  {1100, 1450}, {1450, 1800}, {1800, 2150}, {2150, INT_MAX}};

/// Frames painted ahead of a stretch without being compared: its first frame then paints only what changed,
/// from the picture and the list that the frame before it left, as it does in one run of the whole journey.
constexpr int kWarmUpFrames = 120;

/// Bit for bit, which is quicker than pixel by pixel.
bool IsSame(const engine::Bitmap& a, const engine::Bitmap& b) {
  return a.Size() == b.Size() &&
         std::memcmp(a.Data(), b.Data(), sizeof(engine::Color32) * a.Width() * a.Height()) == 0;
}

/// Paints the frames of a stretch into a window of its own, as the game paints into its display; compares
/// each picture with what painting the same list whole gives, if asked to, and holds those that differ.
class Painting final : public engine::System {
 public:
  static constexpr engine::Vec2Int kSize{540, 960};

  Painting(bool displayKeepsPicture, Stretch stretch, bool compares)
      : stretch_(stretch), compares_(compares) {
    window_.keepsPicture = displayKeepsPicture;
    window_.readsShown = false;
  }

  void Draw() override {
    const int frame = frame_++;
    if (frame < stretch_.from - kWarmUpFrames || frame >= stretch_.until) return;
    const bool inStretch = frame >= stretch_.from;
    window_.readsShown = inStretch && compares_;
    const int presented = window_.presented;
    const std::int64_t painted = rendering_.PixelsPainted();
    rendering_.BeginFrame();
    rendering_.Draw();
    if (window_.presented == presented || !inStretch) return;
    ++pictures_;
    painted_ += rendering_.PixelsPainted() - painted;
    if (!compares_) return;
    rendering_.RepaintShown();
    window_.ReadInto(whole_);
    if (!IsSame(window_.shown, whole_)) faults.push_back(Difference(frame, whole_));
  }

  /// Those shown in the stretch.
  int Pictures() const { return pictures_; }
  /// What they painted, in whole pictures.
  double Painted() const { return double(painted_) / (kSize.x * kSize.y); }
  /// Whether the journey went on past the stretch.
  bool Passed() const { return frame_ >= stretch_.until; }

  std::vector<std::string> faults;

 private:
  std::string Difference(int frame, const engine::Bitmap& whole) const {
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
    return fmt::format("frame {}: {} pixels differ, from ({}, {}) to ({}, {}) down from the top left", frame,
                       count, low.x, low.y, high.x, high.y);
  }

  Stretch stretch_;
  bool compares_;
  engine::Bitmap whole_;
  test::Stage::Window window_{kSize};
  engine::RenderSystem rendering_{window_};
  int frame_ = 0;
  int pictures_ = 0;
  std::int64_t painted_ = 0;
};

// A minute from the first launch: the privacy notice and the age keypad, the main menu and its animations,
// the shop dragged, a window opened and closed, and a level played with a pause on the way.
void Journey(test::Sandbox& game) {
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
}

/// Whether the display keeps what it showed, or a texture keeps it for the display; and the stretch compared.
class PaintingJourney : public TestWithParam<std::tuple<bool, Stretch>> {};

// Each case plays the whole journey, and paints only around its stretch.
TEST_P(PaintingJourney, EachFrameShowsWhatPaintingTheWholePictureWould) {
  const auto [displayKeepsPicture, stretch] = GetParam();
  test::Sandbox game({.scene = ""});
  const Painting& painting = game.GetEngine().AddSystem<Painting>(displayKeepsPicture, stretch, true);
  Journey(game);
  EXPECT_THAT(painting.faults, IsEmpty());
  EXPECT_GT(painting.Pictures(), 0);
  EXPECT_EQ(painting.Passed(), stretch.until != INT_MAX) << "the journey no longer ends in the last stretch";
}

INSTANTIATE_TEST_SUITE_P(Painting, PaintingJourney, Combine(Bool(), ValuesIn(kStretches)),
                         [](const auto& info) {
                           return fmt::format("{}KeepsPictureFromFrame{}",
                                              std::get<bool>(info.param) ? "Display" : "Texture",
                                              std::get<Stretch>(info.param).from);
                         });

/// Whether the display keeps what it showed, or a texture keeps it for the display.
class PaintingShare : public TestWithParam<bool> {};

TEST_P(PaintingShare, MostPicturesPaintOnlyWhatChanged) {
  test::Sandbox game({.scene = ""});
  const Painting& painting = game.GetEngine().AddSystem<Painting>(GetParam(), Stretch{0, INT_MAX}, false);
  Journey(game);
  EXPECT_GT(painting.Pictures(), 1000);
  EXPECT_LT(painting.Painted(), 0.5 * painting.Pictures());
}

INSTANTIATE_TEST_SUITE_P(Painting, PaintingShare, Bool(), [](const auto& info) {
  return info.param ? "DisplayKeepsPicture" : "TextureKeepsPicture";
});

}  // namespace
