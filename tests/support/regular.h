#pragma once

#include <gmock/gmock.h>

#include "engine/core/number_parse.h"
#include "support/boot.h"

// For tests that begin on the main menu.
namespace test {

/// The save of a player who is past the tutorial levels, has been shown the shop, and has come to that level.
inline BootOptions Regular(int levelIndex = 7) {
  return {.saved = {{"Tutorial/hasFinishedTutorial", "True"},
                    {"Tutorial/hasFinishedSecondTutorial", "True"},
                    {"Tutorial/hasFinishedFurniTutorial", "True"},
                    {"Chapters/CurrentLevelIndex", std::to_string(levelIndex)}}};
}

/// A regular player's game, booted to the main menu.
inline std::unique_ptr<Sandbox> RegularOnTheMenu(int levelIndex = 7) {
  auto game = std::make_unique<Sandbox>(SandboxOptions{.scene = ""});
  Boot(*game, Regular(levelIndex));
  return game;
}

/// The saved Coins, once those that are on their way have arrived.
inline int SettledCoins(Player& game) {
  game.Wait(1.2);
  return engine::ParseNumber<int>(game.Saved("Currencies/Coins").value());
}

/// Waits until exactly these windows show.
inline drive::View AwaitWindows(Player& game, const std::vector<std::string>& ids) {
  return game.WaitUntil([&](const drive::View& view) { return view.windows == ids; }, 10);
}

MATCHER_P(Shows, text, "") { return std::ranges::count(arg.texts, text) > 0; }
MATCHER_P(Offers, button, "") {
  return std::ranges::count(arg.buttons, button, &drive::ButtonView::name) > 0;
}

}  // namespace test
