#pragma once

#include <optional>
#include <vector>

#include "puzzle/level/i_level_controller.h"

namespace levels {

/// A tile as a person sees it. Other tiles go by their index in `Sight::tiles`.
struct SeenTile {
  /// None when it is face down, in a crate, or more than half hidden.
  std::optional<int> kind;
  /// A tap would take it.
  bool isFree = false;
  /// By ice or a crate.
  bool isHeld = false;
  int layer = 0;
  std::vector<int> coveredBy;
  std::optional<int> linkedTo;
};

/// All that a player has to go by.
struct Sight {
  std::vector<SeenTile> tiles;
  /// Kinds.
  std::vector<int> dock;
};

/// `board` holds the tiles that are still on the board; the answer keeps their order.
Sight LookAt(const ILevelController& level, const TileList& board);

}  // namespace levels
