#pragma once

#include "engine/engine.h"
#include "levels/sight.h"

namespace levels {

/// How the deals of one level ended.
struct Tally {
  int won = 0;
  int lost = 0;
  /// Tiles remained, and none could be tapped.
  int stuck = 0;

  /// Of all deals, in per cent.
  double WonPercent() const { return 100.0 * won / (won + lost + stuck); }
};

/// The index of the tile that a player taps; none when they can tap none.
using Player = std::optional<int> (*)(const Sight& sight);

/// Plays levels in the shipped "MainGame", without power-ups.
class Playtest {
 public:
  /// The game must have just been started in that scene, on a save of its own.
  explicit Playtest(engine::Engine& game);

  /// A level gets the same deals whatever was played before it, and so each player gets the same. Tutorial
  /// levels are dealt like any other.
  Tally Play(int levelIndex, int deals, Player player);

 private:
  void Deal(int levelIndex);
  /// Gives the count in which the deal ends.
  int Tally::*PlayOut(Player player);
  /// Runs one frame or more.
  void RunUntil(bool (*condition)());

  engine::Engine& game_;
};

}  // namespace levels
