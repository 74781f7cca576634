/*
 * Plays levels by looking at the board, choosing one tile, tapping it and looking again. To win,
 * it plans for each kind which tiles must go to complete a triple and follows the cheapest plan;
 * to lose, it picks kinds that the dock holds least of. Tile spacing is measured from the board
 * itself, and the tests for covers and links are scaled by it.
 */
#include "support/level_player.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "support/tips.h"

namespace test {
namespace {

using drive::TileView;
using drive::View;
using Plan = std::vector<const TileView*>;

constexpr int kTriple = 3;
constexpr int kMostTaps = 1000;

bool Shows(const View& view, const char* window) { return std::ranges::count(view.windows, window) > 0; }

int InDock(const View& view, const std::string& kind) {
  return static_cast<int>(std::ranges::count(view.dock, kind));
}

// The larger of the two axis offsets, so a diagonal neighbour is as near as a straight one.
int Distance(const TileView& a, const TileView& b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool IsHeld(const TileView& tile) { return tile.effect == "Ice" || tile.effect == "Crate"; }

/// `look` does not tell who is linked to whom, so a link is left while any beside it is covered.
bool CanTake(const View& view, const TileView& tile, int step) {
  // With a step of 40, a link on the same layer counts as beside this one when it is less than 60
  // away, which takes in diagonals but not the tile after next.
  const auto holdsIt = [&](const TileView& other) {
    return other.effect == "Link" && !other.free && other.layer == tile.layer &&
           Distance(other, tile) < step * 3 / 2;
  };
  return tile.free && !IsHeld(tile) && (tile.effect != "Link" || std::ranges::none_of(view.tiles, holdsIt));
}

/// The tile that can be taken and costs least.
template <class Cost>
const TileView& Cheapest(const View& view, int step, Cost cost) {
  return *std::ranges::min_element(view.tiles, {}, [&](const TileView& tile) {
    // False sorts before true, so tiles that can be taken come first, then free ones that are only
    // kept back by a link, and cost decides within each group. On equal cost the lower layer
    // number, which lies on top, wins. The view must hold at least one tile.
    return std::tuple(!CanTake(view, tile, step), !tile.free || IsHeld(tile), cost(tile), tile.layer);
  });
}

}  // namespace

void LevelPlayer::WaitForBoard() {
  game_.WaitUntil([](const View& view) { return !view.tiles.empty(); });
  game_.Wait(1.5);
  // Zero makes the next measurement start afresh for the new board.
  step_ = 0;
}

void LevelPlayer::MeasureTiles(const View& view) {
  // Starting from the largest short rather than the largest int leaves room for the
  // multiplications by 3 done on the step. Within a level the value only shrinks, so a board
  // thinned out to distant tiles keeps the spacing found earlier.
  if (step_ == 0) step_ = std::numeric_limits<short>::max();
  for (const TileView& a : view.tiles) {
    for (const TileView& b : view.tiles) {
      if (&a != &b && a.layer == b.layer) step_ = std::min(step_, Distance(a, b));
    }
  }
}

void LevelPlayer::AddWithCover(const View& view, const TileView& tile, Plan& plan) const {
  if (std::ranges::count(plan, &tile) > 0) return;
  for (const TileView& other : view.tiles) {
    // Covers are added before the tile they lie on, so the plan reads in tapping order. The
    // recursion ends because the layer number falls with each call.
    if (!tile.free && other.layer < tile.layer && Distance(other, tile) < step_ * 3 / 4)
      AddWithCover(view, other, plan);
  }
  plan.push_back(&tile);
}

Plan LevelPlayer::PlanFor(const View& view, const std::string& kind) const {
  Plan plan;
  // With 2 of the kind in the dock 1 is missing, and with 0 or 3 it is 3. Tiles of the kind that
  // were added as covers count too.
  for (int missing = kTriple - InDock(view, kind) % kTriple;
       std::ranges::count(plan, kind, &TileView::kind) < missing;) {
    Plan shortest;
    for (const TileView& tile : view.tiles) {
      if (tile.kind != kind || std::ranges::count(plan, &tile) > 0) continue;
      Plan longer = plan;
      AddWithCover(view, tile, longer);
      if (shortest.empty() || longer.size() < shortest.size()) shortest = longer;
    }
    // Too few tiles of the kind are left, so the plan stays incomplete.
    if (shortest.empty()) break;
    plan = shortest;
  }
  return plan;
}

void LevelPlayer::TakeBestOf(const View& view) {
  MeasureTiles(view);
  std::map<std::string, Plan> plans;
  std::map<const TileView*, std::size_t> costs;
  for (const TileView& tile : view.tiles) {
    costs[&tile] = kMostTaps;
    if (!plans.contains(tile.kind)) plans[tile.kind] = PlanFor(view, tile.kind);
  }
  for (const auto& [kind, plan] : plans) {
    // A held tile weighs 3 instead of 1: a plan of four tiles with one in ice costs 4 + 2 = 6.
    const std::size_t cost =
        plan.size() + 2 * std::ranges::count_if(plan, [](auto* tile) { return IsHeld(*tile); });
    // A tile that serves several plans keeps the cost of the cheapest.
    for (const TileView* tile : plan) costs[tile] = std::min(costs[tile], cost);
  }
  Take(view, Cheapest(view, step_, [&](const TileView& tile) {
         // Between equal costs, the kind with more tiles in the dock goes first.
         return std::pair(costs[&tile], -InDock(view, tile.kind));
       }));
}

void LevelPlayer::TakeWorstOf(const View& view) {
  MeasureTiles(view);
  Take(view, Cheapest(view, step_, [&](const TileView& tile) { return InDock(view, tile.kind); }));
}

void LevelPlayer::Take(const View& view, const TileView& tile) {
  if (ShowsTip(view)) game_.TapButton("DismissTip");
  game_.Tap({tile.x, tile.y});
  // Two of the kind in the dock make this tap complete a triple, and a link may move more than one
  // tile, so both get the longer wait.
  const bool mayMatch = InDock(view, tile.kind) == kTriple - 1 || tile.effect == "Link";
  game_.Wait(mayMatch ? 0.9 : 0.25);
}

bool LevelPlayer::PlayWith(void (LevelPlayer::*move)(const View&)) {
  const auto isOver = [](const View& view) { return Shows(view, "Win") || Shows(view, "Lose"); };
  step_ = 0;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    const View view = game_.Look();
    if (isOver(view) || view.tiles.empty()) break;
    (this->*move)(view);
  }
  // The loop can also end on an empty board or after 1000 taps, before either window is up, so the
  // result is waited for here.
  return Shows(game_.WaitUntil(isOver), "Win");
}

bool LevelPlayer::TryToWin() { return PlayWith(&LevelPlayer::TakeBestOf); }

void LevelPlayer::Win() {
  if (!TryToWin()) throw std::runtime_error("the level was lost");
}

void LevelPlayer::Lose() {
  if (PlayWith(&LevelPlayer::TakeWorstOf)) throw std::runtime_error("the level could not be lost");
}

void LevelPlayer::WinWithin(int losses, std::string_view again) {
  for (int lost = 0; !TryToWin(); ++lost) {
    // With `losses` at 2, two defeats are retried and the third throws "lost 3 times".
    if (lost == losses) throw std::runtime_error(fmt::format("lost {} times", lost + 1));
    game_.TapButton(again);
    WaitForBoard();
  }
}

void LevelPlayer::FillDockTo(std::size_t tiles) {
  // Hides the file's larger limit of the same name within this method.
  constexpr int kMostTaps = 100;
  for (int tap = 0; game_.Look().dock.size() < tiles; ++tap) {
    if (tap == kMostTaps) throw std::runtime_error(fmt::format("{} taps left the dock short", tap));
    TakeWorstTile();
  }
}

}  // namespace test
