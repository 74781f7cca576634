#include <gmock/gmock.h>

#include "support/journey.h"
#include "support/regular.h"
#include "support/tips.h"

namespace {

using namespace testing;
using drive::TileView;
using drive::View;

constexpr double kFrame = 1.0 / 60;
/// From one tap to the next. A tap is a press and a release, a frame each.
constexpr double kBetweenTaps = 0.15 - 2 * kFrame;
/// How long a player goes on tapping what was there before a window opened.
constexpr double kReaction = 0.3;
constexpr int kTrayPlaces = 7;

bool IsOver(const View& view) {
  return std::ranges::any_of(view.windows, [](const std::string& id) { return id == "Win" || id == "Lose"; });
}

bool OffersToDismissTip(const View& view) {
  return test::ShowsTip(view) && std::ranges::count(view.buttons, "DismissTip", &drive::ButtonView::name) > 0;
}

bool IsOnBoard(const View& view, const TileView& tile) {
  return std::ranges::any_of(view.tiles, [&](const TileView& other) {
    return other.kind == tile.kind && other.layer == tile.layer && other.x == tile.x && other.y == tile.y;
  });
}

/// One that looks takeable, of the kind that the tray holds most of: a quick player who means to win. A
/// player who has not yet seen what covers the board taps the tiles beneath it too.
std::optional<TileView> Choose(const View& view, bool seesTheInterface = true) {
  std::optional<TileView> chosen;
  long most = -1;
  for (const TileView& tile : view.tiles) {
    const long inTray = std::ranges::count(view.dock, tile.kind);
    const bool hidden = seesTheInterface && tile.underInterface;
    if (!tile.free || hidden || tile.effect != "None" || inTray <= most) continue;
    chosen = tile;
    most = inTray;
  }
  return chosen;
}

/// Taps as soon as the screen shows something to tap, every 0.15 s: a tip once it can be dismissed, else a
/// tile that looks takeable. It notes each tap on a tile that neither took it nor showed why.
class QuickPlayer {
 public:
  QuickPlayer(test::Player& game, int level) : game_(game), level_(level) {}

  /// Until the level is over, or for that long.
  void Play(double seconds) {
    for (played_ = 0; played_ < seconds;) {
      const View view = game_.Look();
      if (IsOver(view)) return GoOnUnaware(view);
      if (OffersToDismissTip(view)) {
        Tap(view.buttons.front().x, view.buttons.front().y);
      } else if (const auto tile = Choose(view)) {
        TapTile(view, *tile);
      } else {
        Wait(kFrame);
      }
    }
  }

  std::vector<std::string> lost;

 private:
  void TapTile(const View& before, const TileView& tile) {
    Tap(tile.x, tile.y);
    const View after = game_.Look();
    const bool showsWhy = IsOver(after) || std::ssize(after.dock) >= kTrayPlaces;
    if (IsOnBoard(after, tile) && !showsWhy) {
      lost.push_back(fmt::format("level {} at {:.2f} s: {} at {} {}, with windows {} and tips {}", level_ + 1,
                                 played_, tile.kind, tile.x, tile.y, fmt::join(before.windows, " "),
                                 test::ShowsTip(before)));
    }
  }

  /// For the first moments of a window that ends the level, the player still taps what lay beneath it.
  void GoOnUnaware(const View& window) {
    for (const double start = played_; played_ < start + kReaction;) {
      const auto tile = Choose(game_.Look(), false);
      tile ? Tap(tile->x, tile->y) : Wait(kFrame);
    }
    const View after = game_.Look();
    if (after.windows != window.windows || !after.popups.empty()) {
      lost.push_back(fmt::format("level {}: a tap meant for a tile reached {} and left {}", level_ + 1,
                                 fmt::join(window.windows, " "), fmt::join(after.windows, " ")));
    }
  }

  void Tap(int x, int y) {
    game_.Tap({x, y});
    Wait(kBetweenTaps);
    played_ += 2 * kFrame;
  }

  void Wait(double seconds) {
    game_.Wait(seconds);
    played_ += seconds;
  }

  test::Player& game_;
  int level_;
  double played_ = 0;
};

// Each level from the main menu, as a player who has not yet seen the tips: each shows once, at the first
// level where it may.
TEST(QuickTapJourney, NoTapIsLostThroughTheStartsAndTipsOfLevelsThreeToTwelve) {
  test::Journey game;
  std::vector<std::string> lost;
  for (int level = 2; level <= 11; ++level) {
    if (level > 2) game.Restart();
    test::BootOptions options = test::Regular(level);
    options.withTips = true;
    // Before the shop opens, the game goes straight into the level.
    if (Value(test::Boot(game, options), test::Offers("PlayButton"))) game.TapButton("PlayButton");
    QuickPlayer player(game, level);
    player.Play(8);
    std::ranges::move(player.lost, std::back_inserter(lost));
  }
  EXPECT_THAT(lost, IsEmpty());
  for (const std::string name : {"AlmostFull", "Undo", "Hint", "Shuffle", "ExtraSlot"})
    EXPECT_EQ(game.Saved("Tutorial/hasSeen" + name + "PopUp"), "True") << name;
}

}  // namespace
