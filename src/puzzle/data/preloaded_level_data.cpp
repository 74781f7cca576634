/*
 * Describes hand-placed tiles to the type system and resolves their ids into tile kinds.
 * `tileData` isn't a described field, so `Init` must run before it is read.
 */
#include "puzzle/data/preloaded_level_data.h"

#include "puzzle/data/level_database.h"

namespace Pipkin {

void PreloadedLevelData::Tile::Describe(engine::Type<Tile>& type) {
  type.Field("elementPosition", &Tile::elementPosition)
      .Field("tileID", &Tile::tileID)
      .Field("effectType", &Tile::effectType);
}

void PreloadedLevelData::Describe(engine::Type<PreloadedLevelData>& type) {
  type.Field("tiles", &PreloadedLevelData::tiles);
}

void PreloadedLevelData::Init(const LevelDatabase& database) {
  for (Tile& tile : tiles) tile.tileData = database.GetTile(tile.tileID);
}

}  // namespace Pipkin
