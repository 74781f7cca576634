#pragma once

#include "support/player.h"

namespace test {

/// Taps through the dialogue that opens a new player's first level.
inline void HearWelcome(Player& game) {
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
  game.WaitUntil([&game](const drive::View& view) {
    if (view.tiles.empty()) game.Tap({270, 100});
    return !view.tiles.empty();
  });
}

}  // namespace test
