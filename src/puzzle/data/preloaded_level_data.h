#pragma once

#include "engine/assets/asset.h"
#include "puzzle/data/element_position.h"
#include "puzzle/data/layer.h"
#include "puzzle/data/tile_data.h"

namespace Pipkin {

class LevelDatabase;

/// Tiles placed by hand, in place of a random deal.
class PreloadedLevelData : public engine::Asset {
 public:
  struct Tile {
    static void Describe(engine::Type<Tile>& type);

    ElementPosition elementPosition;
    /// An index into the database's tile kinds.
    int tileID = 0;
    TileEffectType effectType = TileEffectType::None;
    /// Set by `Init`; null for an unknown id.
    TileKind tileData;
  };

  static void Describe(engine::Type<PreloadedLevelData>& type);

  std::vector<Tile> tiles;

  void Init(const LevelDatabase& database);
};

}  // namespace Pipkin
