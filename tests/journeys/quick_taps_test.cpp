#include <gmock/gmock.h>

#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/tips.h"

namespace {

using namespace testing;
using drive::TileView;
using drive::View;

constexpr double kFrame = 1.0 / 60;
/// From one tap to the next. A tap is a press and a release, a frame each.
constexpr double kBetweenTaps = 0.15 - 2 * kFrame;
/// How long a hurried player goes on tapping what was there before something came up over it, from its first
/// frame: the moment it takes to notice it, and a little more to read it.
constexpr double kUnaware = 0.8;
constexpr int kTrayPlaces = 7;
/// How many spots a hurried finger goes on tapping, unaware of what came up over them.
constexpr std::size_t kSpotsHammered = 3;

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

/// Taps as soon as the screen shows something to tap, every 0.15 s, and never stops to look: a tip once it
/// can be dismissed, else a tile that looks takeable. It notes each tap on a tile that neither took it nor
/// showed why, each tile that a tap took behind a tip, and each tip that went before it was read.
class QuickPlayer {
 public:
  QuickPlayer(test::Player& game, int level) : game_(game), level_(level) {}

  /// Until the level is over, or for that long.
  void Play(double seconds) {
    for (played_ = 0; played_ < seconds;) {
      const View view = game_.Look();
      if (IsOver(view)) return GoOnUnaware(view);
      const bool tip = test::ShowsTip(view);
      if (tip && !sawTip_) {
        TapThroughTip();
      } else if (OffersToDismissTip(view)) {
        Tap(view.buttons.front().x, view.buttons.front().y);
      } else if (const auto tile = Choose(view)) {
        TapTile(view, *tile);
      } else {
        Wait(kFrame);
      }
      sawTip_ = tip;
    }
  }

  std::vector<std::string> lost;
  std::vector<std::string> takenBehindTips;

 private:
  /// For the first moments of a tip, the player still taps the tiles beneath it: none may move, and the tip
  /// stays.
  void TapThroughTip() {
    for (const double start = played_; played_ < start + kUnaware;) {
      if (!test::ShowsTip(game_.Look())) {
        return takenBehindTips.push_back(
            fmt::format("level {}: a tap meant for a tile dismissed a tip", level_ + 1));
      }
      const auto tile = Choose(game_.Look(), false);
      if (!tile) {
        Wait(kFrame);
        continue;
      }
      Tap(tile->x, tile->y);
      if (!IsOnBoard(game_.Look(), *tile))
        takenBehindTips.push_back(
            fmt::format("level {}: {} at {} {}", level_ + 1, tile->kind, tile->x, tile->y));
    }
  }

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
    for (const double start = played_; played_ < start + kUnaware;) {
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
  bool sawTip_ = false;
};

/// What taps did that the player did not mean: the clicks that were reported, and the ads that were clicked.
std::vector<std::string> Unmeant(test::Journey& game) {
  std::vector<std::string> unmeant;
  for (const test::AnalyticsEvent& event : game.Events()) {
    if (event.name.starts_with("Click")) unmeant.push_back(event.name);
  }
  for (std::string& line : game.log.TakeInfos()) {
    if (line.find("ClickedEvent") != std::string::npos) unmeant.push_back(std::move(line));
  }
  return unmeant;
}

/// Taps every 0.15 s where the first few of these tiles were, as a player who has not yet seen what came up
/// over them would, until it has shown for a while.
void TapOnUnaware(test::Player& game, const std::vector<TileView>& tiles,
                  const std::function<bool(const View&)>& shows) {
  double shownFor = -1;
  for (std::size_t tap = 0; shownFor < kUnaware; ++tap) {
    ASSERT_LT(tap, 100) << "nothing came up";
    const TileView& tile = tiles.at(tap % std::min<std::size_t>(tiles.size(), kSpotsHammered));
    game.Tap({tile.x, tile.y});
    game.Wait(kBetweenTaps);
    if (shownFor >= 0) {
      shownFor += 0.15;
    } else if (shows(game.Look())) {
      shownFor = 0;
    }
  }
}

bool ShowsLose(const View& view) { return std::ranges::count(view.windows, "Lose") > 0; }

bool ShowsAd(const View& view) {
  return std::ranges::count(view.texts, "A make-believe ad. Nothing here is for sale.") > 0;
}

/// The free tiles, those first that lie nearest the middle of the screen, where windows bring their buttons.
std::vector<TileView> FreeTiles(const View& view) {
  std::vector<TileView> free;
  std::ranges::copy_if(view.tiles, std::back_inserter(free), &TileView::free);
  std::ranges::sort(free, {}, [](const TileView& tile) { return std::hypot(tile.x - 270, tile.y - 620); });
  return free;
}

// A loss, the window after it, the interstitial after playing again, and the start of the level after it: a
// quick player goes on tapping the board through each, and nothing takes a tap that it did not mean.
TEST(QuickTapJourney, NothingThatOpensByItselfTakesATapMeantForTheBoard) {
  test::Journey game;
  // Interstitials come from level 11 on; on level 13 the loss comes with tiles under the buttons to come.
  test::Boot(game, test::Regular(12));
  game.TapButton("PlayButton");
  test::LevelPlayer player(game);
  player.WaitForBoard();
  player.FillDockTo(kTrayPlaces - 1);
  Unmeant(game);
  const View board = game.Look();
  player.TakeWorstTile();
  TapOnUnaware(game, FreeTiles(board), ShowsLose);
  EXPECT_THAT(Unmeant(game), IsEmpty());
  EXPECT_THAT(game.Look().windows, ElementsAre("Lose"));

  game.TapButton("PlayAgainButton");
  Unmeant(game);
  TapOnUnaware(game, FreeTiles(board), ShowsAd);
  EXPECT_THAT(Unmeant(game), IsEmpty());
  game.TapButton("LeaveAd");
  Unmeant(game);

  QuickPlayer quick(game, 12);
  quick.Play(6);
  EXPECT_THAT(quick.lost, IsEmpty());
  EXPECT_THAT(Unmeant(game), IsEmpty());
}

class QuickTapLevels : public TestWithParam<int> {};

// Each level from the main menu, as a player who has not yet seen the tips and never stops tapping: no tap is
// lost, and no tip comes up under the tapping finger, since a tip waits for a pause.
TEST_P(QuickTapLevels, NoTapIsLostAndNoTipComesUnderATappingFinger) {
  const int level = GetParam();
  test::Journey game;
  test::BootOptions options = test::Regular(level);
  options.withTips = true;
  // Before the shop opens, the game goes straight into the level.
  if (Value(test::Boot(game, options), test::Offers("PlayButton"))) game.TapButton("PlayButton");
  QuickPlayer player(game, level);
  player.Play(8);
  EXPECT_THAT(player.lost, IsEmpty());
  EXPECT_THAT(player.takenBehindTips, IsEmpty());
  std::vector<std::string> tipsShown;
  for (const std::string name : {"AlmostFull", "Undo", "Hint", "Shuffle", "ExtraSlot"}) {
    if (game.Saved("Tutorial/hasSeen" + name + "PopUp") == "True") tipsShown.push_back(name);
  }
  EXPECT_THAT(tipsShown, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(QuickTapJourney, QuickTapLevels, Range(2, 12),
                         [](const auto& info) { return fmt::format("Level{}", info.param + 1); });

}  // namespace
