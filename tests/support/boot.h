#pragma once

#include "support/sandbox.h"

namespace test {

struct BootOptions {
  /// Save variables to write before the save guards look: {"Chapters/CurrentLevelIndex", "7"}. They are wiped
  /// again unless "Tutorial/hasFinishedTutorial" is "True".
  std::map<std::string, std::string> saved;
  /// The answers to whichever prompts appear.
  int age = 30;
  bool allowPersonalisedAds = true;
  /// A player with a `saved` game has seen the pop-up tutorials, unless this is set.
  bool withTips = false;
};

/// The same as `Boot`, for a player and log that are apart.
drive::View Boot(Player& player, LogCapture& log, const BootOptions& options);

/// Takes a game that has just been launched, or restarted, through its splashes and prompts until "MainGame"
/// is uncovered and takes taps. The one error that the start logs by design is taken from the log.
/// `game` is a `Journey`, or a `Sandbox` with `.scene = ""`.
template <class Game>
drive::View Boot(Game& game, const BootOptions& options = {}) {
  return Boot(game, game.log, options);
}

}  // namespace test
