/*
 * Keeps the board in step across three records: the tiles in play, the tiles on their way back,
 * and the grid cells that link to both. Spawning takes a tile from its pool, hangs it from its
 * layer, places it and links it; effects follow once all tiles are there. Covering is worked out
 * from the grid alone, so a link must change before the states are updated.
 */
#include "puzzle/board/level_representation.h"

#include "engine/prelude.h"
#include "pipkin/pools/pool.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/level_controller_base.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"

using Pipkin::ElementPosition;

namespace {

struct EffectData {
  engine::Ref<TileBehavior> tile;
  Pipkin::TileEffectType EffectType;
};

}  // namespace

LevelRepresentation::LevelRepresentation(engine::Ref<Pipkin::LevelData> level,
                                         engine::SceneObject& layersParent,
                                         engine::Ref<LevelControllerBase> controller)
    : level_(level), controller_(controller), layers_(*level, layersParent) {}

void LevelRepresentation::SpawnObjects(const std::vector<Pipkin::TileKind>& availableObjects) {
  Spawn(DealTiles(*level_, availableObjects));
}

void LevelRepresentation::SpawnObjects(Pipkin::PreloadedLevelData& preloaded) {
  preloaded.Init(*controller_->Database());
  std::vector<DealtTile> placed;
  for (const auto& tile : preloaded.tiles)
    placed.push_back({tile.tileData, tile.elementPosition, tile.effectType});
  Spawn(placed);
}

// Effects come last, for a link looks for its neighbours.
void LevelRepresentation::Spawn(const std::vector<DealtTile>& dealt) {
  std::vector<EffectData> effects;
  effects.reserve(dealt.size());
  for (const auto& [kind, position, effect] : dealt) effects.push_back({SpawnTile(kind, position), effect});
  for (const auto& [tile, type] : effects) {
    // A type for which the controller gives no effect leaves its tile plain.
    if (const auto prototype = controller_->GetTileEffect(type)) prototype->ApplyEffect(tile);
  }
}

LevelRepresentation::Tile LevelRepresentation::SpawnTile(const Pipkin::TileKind& kind,
                                                         ElementPosition position) {
  const Tile tile = TileBehavior::TakeFromPool(kind, position);
  tile->GetTransform().SetParent(layers_[position.layerId].LayerObject()->GetTransform(),
                                 engine::Keep::LocalPose);
  // Comes after the change of parent, since the position it sets is local to the layer's object.
  Place(*tile);
  AddObject(tile);
  UpdateState(*tile, false);
  return tile;
}

void LevelRepresentation::Place(TileBehavior& tile) const {
  const auto scaler = controller_->Scaler();
  tile.GetTransform().SetLocalPosition(scaler->GetPosition(tile.GetElementPosition()));
  tile.SetScale(scaler->TileSize());
}

void LevelRepresentation::AddObject(Tile tile) {
  // Does nothing for a new tile; one that lands from the tray moves from one list to the other, so
  // that it is never in both.
  std::erase(returning_, tile);
  tiles_.push_back(tile);
  layers_[tile->GetElementPosition()].LinkTile(tile);
}

void LevelRepresentation::RemoveObject(Tile tile) {
  std::erase(tiles_, tile);
  // Reads the tile's position, which must still be that of its cell. The tiles underneath keep
  // their old state until `UpdateStates` runs.
  layers_[tile->GetElementPosition()].LinkTile(nullptr);
}

void LevelRepresentation::AwaitReturn(Tile tile) {
  returning_.push_back(tile);
  // The tile now counts in `IsTileExists` and `GetSortedTiles`, but not yet in `Tiles`, so the
  // update below skips the tile itself.
  layers_[tile->GetElementPosition()].LinkTile(tile);
  UpdateStates(true);
}

void LevelRepresentation::RelinkTiles() {
  // Without this, a cell that no tile holds any more would keep its old link and go on covering
  // others. The returning tiles are linked again as well, or their kept cells would be lost.
  layers_.EmptyCells();
  for (const auto* tiles : {&tiles_, &returning_}) {
    for (const Tile tile : *tiles) layers_[tile->GetElementPosition()].LinkTile(tile);
  }
  UpdateStates(true);
}

void LevelRepresentation::Clear() {
  // The list is already empty while the tiles are cleared, so nothing that a tile sets off can
  // disturb the loop. The layers go last, because the tiles hang from their objects.
  for (const Tile tile : std::exchange(tiles_, {})) tile->Clear();
  returning_.clear();
  layers_.Clear();
}

bool LevelRepresentation::IsTileUnconcealed(ElementPosition position) const {
  // Layer 0 is on top, so its tiles are always free. A tile in layer 3 is tested against 2, 1 and
  // 0, as a tile covers through an empty layer between.
  for (int upper = position.layerId - 1; upper >= 0; --upper) {
    if (IsCoveredBy(position, upper)) return false;
  }
  return true;
}

bool LevelRepresentation::IsCoveredBy(ElementPosition position, int upperLayerId) const {
  const LayerGrid& upper = layers_[upperLayerId];
  const auto [x, y, layerId] = position;
  const bool isEven = level_->IsEvenLayer(upperLayerId);
  if (isEven == level_->IsEvenLayer(layerId)) return upper.IsOccupied(x, y);
  // Layers of unlike parity are offset by half a cell, so up to four upper cells overlap one. The
  // step is 1 when the upper layer is of the bigger parity: cell (2, 3) is then tested against (2,
  // 3), (3, 3), (2, 4) and (3, 4). Otherwise it is -1, and the far corner is (1, 2).
  const int step = isEven == level_->IsEvenLayerBigger() ? 1 : -1;
  return upper.IsOccupied(x, y) || upper.IsOccupied(x + step, y) || upper.IsOccupied(x, y + step) ||
         upper.IsOccupied(x + step, y + step);
}

void LevelRepresentation::UpdateState(TileBehavior& tile, bool withAnimation) const {
  tile.SetState(IsTileUnconcealed(tile), withAnimation && !looksHeld_);
  // Must follow `SetState`, which brings back the tile's own colour; `ShowInPlay` relies on that
  // to undo the held look.
  if (looksHeld_ && !tile.IsBlocked()) tile.SetColor(TileBehavior::kCoveredColor, false);
}

void LevelRepresentation::UpdateStates(bool withAnimation) {
  for (const Tile tile : tiles_) UpdateState(*tile, withAnimation);
}

void LevelRepresentation::ShowHeld() {
  looksHeld_ = true;
  UpdateStates(false);
}

void LevelRepresentation::ShowInPlay() {
  looksHeld_ = false;
  UpdateStates(false);
}

bool LevelRepresentation::IsTileExists(ElementPosition position) const {
  return layers_[position.layerId].IsOccupied(position.x, position.y);
}

std::vector<LevelRepresentation::Tile> LevelRepresentation::GetSortedTiles() const {
  std::vector<Tile> sorted;
  // Higher ids lie further back, so counting down puts the top layer last.
  for (int layerId = layers_.Count() - 1; layerId >= 0; --layerId) {
    for (const ElementPosition position : level_->FilledCellsOf(layerId))
      sorted.push_back(layers_[position].tile);
  }
  return sorted;
}
