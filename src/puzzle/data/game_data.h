#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Pipkin {

/// The puzzle's settings.
class GameData : public engine::Asset {
 public:
  static void Describe(engine::Type<GameData>& type) {
    type.Field("showTutorial", &GameData::showTutorial)
        .Field("maxTileSize", &GameData::maxTileSize)
        .Field("tileSize", &GameData::tileSize)
        .Field("infiniteLevels", &GameData::infiniteLevels);
  }

  bool showTutorial = true;
  /// In world units.
  float maxTileSize = 1.5F;
  /// A tile's proportions.
  engine::Vec2 tileSize{1, 1};
  bool infiniteLevels = false;

  /// The proportions, with the longer side as 1.
  engine::Vec2 TileSize() const { return tileSize / std::max(tileSize.x, tileSize.y); }

 private:
  void OnLoaded() override { tileSize = glm::clamp(tileSize, 1.0F, std::max(1.0F, maxTileSize)); }
};

}  // namespace Pipkin
