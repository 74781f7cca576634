#pragma once

#include "engine/engine.h"

namespace levels {

/// How the deals of one level ended.
struct Tally {
  int won = 0;
  int lost = 0;
  /// Tiles remained, and none could be tapped.
  int stuck = 0;
};

/// Plays levels in the shipped "MainGame", with `ChooseTile` and no power-ups.
class Playtest {
 public:
  /// The game must have just been started in that scene, on a save of its own.
  explicit Playtest(engine::Engine& game);

  /// A level gets the same deals whatever was played before it. Tutorial levels are dealt like any other.
  Tally Play(int levelIndex, int deals);

 private:
  void Deal(int levelIndex);
  /// Gives the count in which the deal ends.
  int Tally::*PlayOut();
  /// Runs one frame or more.
  void RunUntil(bool (*condition)());

  engine::Engine& game_;
};

}  // namespace levels
