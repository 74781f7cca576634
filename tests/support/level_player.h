#pragma once

#include "support/player.h"

namespace test {

/// Plays the level on the screen by taps, knowing only what `look` tells. It dismisses pop-up tutorials.
class LevelPlayer {
 public:
  explicit LevelPlayer(Player& game) : game_(game) {}

  /// Until there are tiles, and they have finished appearing.
  void WaitForBoard();
  /// Plays with care until "Win" or "Lose" shows, and tells whether it won. A deal can be too hard for it.
  bool TryToWin();
  /// The same, but a loss throws. The first levels are always won.
  void Win();
  /// Fills the dock without a triple, and waits for "Lose". It needs a level of four kinds or more.
  void Lose();
  /// Plays again with that button after each loss; more than that many losses throw.
  void WinWithin(int losses, std::string_view again = "PlayAgainButton");
  /// Takes the worst tile until the dock holds that many, and throws when many taps do not get there.
  void FillDockTo(std::size_t tiles);

  // One tap, and the wait until the dock is at rest.
  void TakeBestTile() { TakeBestOf(game_.Look()); }
  void TakeWorstTile() { TakeWorstOf(game_.Look()); }

 private:
  // The same, on what the screen shows now.
  void TakeBestOf(const drive::View& view);
  void TakeWorstOf(const drive::View& view);
  /// From the next tile to take to the last: those that give the quickest triple of that kind.
  std::vector<const drive::TileView*> PlanFor(const drive::View& view, const std::string& kind) const;
  void AddWithCover(const drive::View& view, const drive::TileView& tile,
                    std::vector<const drive::TileView*>& plan) const;
  void MeasureTiles(const drive::View& view);
  void Take(const drive::View& view, const drive::TileView& tile);
  bool PlayWith(void (LevelPlayer::*move)(const drive::View&));

  Player& game_;
  /// Pixels between neighbours.
  int step_ = 0;
};

}  // namespace test
