/*
 * Turns the main camera's view into a field rectangle, and that into the sizes of slots and tiles
 * and the places of cells. `Init` has to come first, since `Recalculate` reads the settings it
 * stores, and `Recalculate` before `GetPosition`, which needs the level and its tile size. Each
 * measuring also remembers the view, and `HasViewChanged` compares against that.
 */
#include "puzzle/layout/level_scaler.h"

#include "puzzle/layout/screen_anchor.h"

using engine::Vec2;

namespace {

constexpr float kSlotShareOfField = 0.125F;
constexpr float kSmallestSlot = 0.4F;
constexpr float kLargestSlot = 1.8F;

}  // namespace

void LevelScaler::Offset::Describe(engine::Type<Offset>& type) {
  type.Field("left", &Offset::left)
      .Field("right", &Offset::right)
      .Field("top", &Offset::top)
      .Field("bottom", &Offset::bottom);
}

void LevelScaler::Describe(engine::Type<LevelScaler>& type) {
  type.Field("levelFieldOffset", &LevelScaler::levelFieldOffset)
      .Field("fieldTop", &LevelScaler::fieldTop)
      .Field("fieldBottom", &LevelScaler::fieldBottom)
      .Field("fieldWidth", &LevelScaler::fieldWidth);
}

void LevelScaler::Init(engine::Ref<Pipkin::GameData> settings) {
  settings_ = settings;
  MeasureField();
  // With a tile size of 1, a field 10 wide gives slots of 1.25, and one 16 wide gives 2, cut to
  // 1.8. `Recalculate` leaves this size alone.
  slotSize_ =
      glm::clamp(settings->TileSize() * levelFieldSize_.x * kSlotShareOfField, kSmallestSlot, kLargestSlot);
}

void LevelScaler::Recalculate(engine::Ref<Pipkin::LevelData> level) {
  level_ = level;
  MeasureField();
  // World units for each cell of the bigger layer, so that the smaller one fits too. A 10 by 12
  // field with 8 by 8 cells has room for 1.25 and 1.5; the smaller is taken, so tiles keep their
  // shape.
  const Vec2 room =
      levelFieldSize_ / Vec2(level->IsEvenLayerBigger() ? level->EvenLayerSize() : level->OddLayerSize());
  tileSize_ = settings_->TileSize() * std::clamp(std::min(room.x, room.y), 0.0F, settings_->maxTileSize);
}

bool LevelScaler::HasViewChanged() const { return viewSize_ != MainViewSize(); }

engine::Vec3 LevelScaler::GetPosition(Pipkin::ElementPosition position) const {
  const Vec2 extent = level_->IsEvenLayer(position.layerId) ? EvenLevelSize() : OddLevelSize();
  // The half leads to the cell's centre, and the extent centres the layer on its parent: with four
  // columns of width 1, columns 0 and 3 lie at -1.5 and 1.5.
  return {tileSize_ * (Vec2(position.x, position.y) + 0.5F) - extent / 2.0F, position.layerId};
}

void LevelScaler::MeasureField() {
  viewSize_ = MainViewSize();
  if (fieldTop && fieldBottom) FollowAnchors();
  const Vec2 low = viewSize_ * (Vec2(levelFieldOffset.left, levelFieldOffset.bottom) - 0.5F);
  const Vec2 high = viewSize_ * (0.5F - Vec2(levelFieldOffset.right, levelFieldOffset.top));
  levelFieldCenter_ = (low + high) / 2.0F;
  levelFieldSize_ = high - low;
}

void LevelScaler::FollowAnchors() {
  // Overwrites the margins set in the scene. A field 10 wide in a view 20 wide leaves 0.25 on
  // either side; in a view narrower than the field the margin turns negative, and the field keeps
  // its width.
  const float side = (1 - fieldWidth / viewSize_.x) / 2;
  levelFieldOffset = {side, side, 0.5F - fieldTop->Y() / viewSize_.y, 0.5F + fieldBottom->Y() / viewSize_.y};
}
