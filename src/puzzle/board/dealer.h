#pragma once

#include <vector>

#include "puzzle/data/level_data.h"
#include "puzzle/data/tile_data.h"

/// A kind, and the cell that it goes to.
struct DealtTile {
  Pipkin::TileKind kind;
  Pipkin::ElementPosition position;
  Pipkin::TileEffectType effect = Pipkin::TileEffectType::None;
};

/// The kind of each set of three, in random order. Kinds are used nearly evenly; ties favour the later ones.
std::vector<Pipkin::TileKind> PrepareInitialTiles(const Pipkin::LevelData& level,
                                                  const std::vector<Pipkin::TileKind>& kinds);

/// Fills the level set by set, from the top down. A set's tiles lie on the same layer or on nearby ones.
std::vector<DealtTile> DealTiles(const Pipkin::LevelData& level, const std::vector<Pipkin::TileKind>& kinds);
