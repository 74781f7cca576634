#pragma once

#include <deque>

#include "engine/core/random_generator.h"
#include "support/sandbox.h"

namespace test {

/// How many times longer than usual the random runs are: the environment's PUDDLEWHISK_SOAK, or 1.
int SoakFactor();
/// The environment's PUDDLEWHISK_SEED, or 1.
int SoakSeed();

/// Plays at random, and throws as soon as the game logs a fault, owes a currency or traps its player.
/// It never confirms that it wants to quit.
class Monkey final : private Player {
 public:
  Monkey(Player& game, LogCapture& log, int seed) : game_(game), log_(log), random_(seed) {}

  /// Gives at least that many inputs. Waiting is no input.
  void Play(int inputs);
  /// Finds its way, by what it sees, to a board that gives up a tile.
  void ReturnToLevel();
  /// Takes the errors from the log, and throws on one that no player's choice explains.
  void CheckLog();

  int Inputs() const { return inputs_; }
  /// The windows and popups that it has seen on top, with how many times.
  const std::map<std::string, int>& Visits() const { return visits_; }

 private:
  std::string Send(const std::string& line) override;

  void Act(const drive::View& view);
  void Decline(const drive::View& view);
  void ActAsDevice();
  void TapRareButton(const drive::View& view);
  void TapAnyTile(const drive::View& view);
  void PlayWell();
  void Hesitate();

  bool TakesTile(const drive::View& view);
  void HeadForLevel(const drive::View& view);

  void Check();
  [[noreturn]] void Fail(std::string_view what);

  bool Chance(int percent) { return random_.Range(0, 100) < percent; }
  engine::Vec2 AnyPixel() { return {random_.Range(0, 540), random_.Range(0, 960)}; }
  template <class Items>
  const auto& AnyOf(const Items& items) {
    return items[random_.Range(0, int(std::size(items)))];
  }

  Player& game_;
  LogCapture& log_;
  engine::RandomGenerator random_;
  int inputs_ = 0;
  std::map<std::string, int> visits_;
  std::map<std::string, int> buttonTaps_;
  std::deque<std::string> lastCommands_;
};

}  // namespace test
