#pragma once

#include "support/player.h"

// The pop-up tutorials inside levels.
namespace test {

/// Saves them all as seen. It counts from the next level's start.
inline void SkipTips(Player& game) {
  for (const std::string name : {"AlmostFull", "Undo", "Hint", "Shuffle", "ExtraSlot"})
    game.Set("Tutorial/hasSeen" + name + "PopUp", "True");
}

/// In "MainGame", nothing else leaves a board without a window.
inline bool ShowsTip(const drive::View& view) {
  return view.scene == "MainGame" && view.windows.empty() && !view.tiles.empty();
}

}  // namespace test
