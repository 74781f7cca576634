/*
 * Fits a stretch of map to the view's width, numbers its levels and converts between world units
 * and heights of the view. `Init` needs the map handle for the scale, and the scale in turn
 * decides every height measured afterwards. `SetPosition` places the whole chunk by its bottom
 * edge, relative to where the main camera is at that moment.
 */
#include "pipkin/template/map/map_chunk_behavior.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/core/transform_extensions.h"
#include "pipkin/template/map/map_base.h"
#include "pipkin/template/map/map_linker.h"

namespace Pipkin {

void MapChunkBehavior::Describe(engine::Type<MapChunkBehavior>& type) {
  type.Field("background", &MapChunkBehavior::background)
      .Field("bottom", &MapChunkBehavior::bottom)
      .Field("levels", &MapChunkBehavior::levels);
}

void MapChunkBehavior::Init(int chunkId, int startLevelCount) {
  chunkId_ = chunkId;
  startLevelCount_ = startLevelCount;
  currentLevelPosition_ = -1;
  firstDisabledLevel_ = nullptr;
  // The scale has to be set before the loop, as `InitLevel` measures positions through `Height`.
  CalculateNarrowScreenScale();
  // With a `startLevelCount` of 20 and five levels, the buttons get the indices 20 to 24.
  for (int i = 0; i < LevelsCount(); ++i) InitLevel(*levels[i], startLevelCount + i);
  if (bottom) bottom->SetActive(startLevelCount == 0);
}

void MapChunkBehavior::InitLevel(MapLevelBehavior& level, int index) {
  if (!MapLinker::HasLevel(index)) {
    level.GetObject().SetActive(false);
    // Later levels beyond the limit leave this alone, so it stays the lowest of them.
    if (!firstDisabledLevel_) firstDisabledLevel_ = level;
    return;
  }
  level.Init(index);
  if (index == MapLinker::MaxLevelReached()) currentLevelPosition_ = LocalPositionOf(level);
}

void MapChunkBehavior::CalculateNarrowScreenScale() {
  // A view 6 units wide and a background 12 wide give a scale of 0.5.
  GetTransform().SetLocalScale(engine::Vec3(map_->MapVisibleRectWidth() / BackgroundSize().x));
}

void MapChunkBehavior::SetPosition(float y) {
  position_ = y;
  const float cameraY = engine::Camera::Main()->GetTransform().Position().y;
  // The chunk's origin is its centre, hence the half height. With `y` 0, a view 10 high and a
  // chunk 20 high, the centre lands 5 above the camera and the bottom edge 5 below it, which is
  // the view's own bottom edge.
  SetPositionY(GetTransform(), cameraY + map_->MapVisibleRectHeight() * (y - 0.5F) + Height() / 2);
}

float MapChunkBehavior::Height() const { return BackgroundSize().y * GetTransform().LocalScale().y; }

float MapChunkBehavior::AdjustedHeight() const { return Height() / map_->MapVisibleRectHeight(); }

engine::Vec2 MapChunkBehavior::BackgroundSize() const {
  // In the simple mode the sprite's own bounds give the drawn size; in the others the renderer's
  // `size` does.
  return background->drawMode == engine::SpriteDrawMode::Simple ? background->sprite->Bounds().Size()
                                                                : background->size;
}

float MapChunkBehavior::LocalPositionOf(const MapLevelBehavior& level) const {
  // For a level 3 units below the centre of a chunk 20 high, in a view 10 high, this gives (-3 +
  // 10) / 10 = 0.7.
  const float aboveCentre = level.GetTransform().Position().y - GetTransform().Position().y;
  return (aboveCentre + Height() / 2) / map_->MapVisibleRectHeight();
}

}  // namespace Pipkin
