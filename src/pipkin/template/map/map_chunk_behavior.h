#pragma once

#include <vector>

#include "engine/core/math.h"
#include "pipkin/template/map/map_level_behavior.h"

namespace engine {
class SpriteRenderer;
}

namespace Pipkin {

class MapBase;

/// One stretch of the map, with its levels. Positions are in heights of the view, from its bottom edge.
class MapChunkBehavior final : public engine::Component {
 public:
  static void Describe(engine::Type<MapChunkBehavior>& type);

  /// Centred on the chunk, whose size it gives.
  engine::Ref<engine::SpriteRenderer> background;
  /// Shown on the first chunk only; may be none.
  engine::Ref<engine::SceneObject> bottom;
  /// From the bottom up.
  std::vector<engine::Ref<MapLevelBehavior>> levels;

  /// Comes before `Init`.
  void SetMap(engine::Ref<MapBase> map) { map_ = map; }
  void Init(int chunkId, int startLevelCount);
  void CalculateNarrowScreenScale();
  /// A wide screen shows the same column as one of 9:16.
  void CalculateWideScreenScale() {}

  engine::Ref<MapBase> Map() const { return map_; }
  int ChunkId() const { return chunkId_; }
  /// The index of its first level.
  int StartLevelCount() const { return startLevelCount_; }
  int LevelsCount() const { return static_cast<int>(levels.size()); }

  /// Of its bottom edge.
  float Position() const { return position_; }
  void SetPosition(float y);
  /// In world units.
  float Height() const;
  float AdjustedHeight() const;
  float Top() const { return position_ + AdjustedHeight(); }
  /// Above the chunk's bottom edge; -1 when the reached level is not in this chunk.
  float CurrentLevelPosition() const { return currentLevelPosition_; }

  /// The first that lies beyond the game's last level.
  engine::Ref<MapLevelBehavior> FirstDisabledLevel() const { return firstDisabledLevel_; }
  bool HasDisabledLevels() const { return bool(firstDisabledLevel_); }
  float FirstDisabledLevelLocalPostion() const { return LocalPositionOf(*firstDisabledLevel_); }
  float FirstDisabledLevelPostion() const { return position_ + FirstDisabledLevelLocalPostion(); }

 private:
  engine::Vec2 BackgroundSize() const;
  float LocalPositionOf(const MapLevelBehavior& level) const;
  void InitLevel(MapLevelBehavior& level, int index);

  engine::Ref<MapBase> map_;
  engine::Ref<MapLevelBehavior> firstDisabledLevel_;
  int chunkId_ = 0;
  int startLevelCount_ = 0;
  float position_ = 0;
  float currentLevelPosition_ = -1;
};

}  // namespace Pipkin
