/*
 * Stores the cells of each layer, and creates one scene object per layer for its tiles. Emptying
 * drops the links to the tiles but keeps the grids and objects, so the board can be linked anew;
 * clearing destroys the objects and drops the grids.
 */
#include "puzzle/board/layers_matrix.h"

#include "engine/core/format.h"
#include "engine/prelude.h"

bool LayerGrid::IsOccupied(int x, int y) const {
  // The bounds come first, as `At` throws outside the grid. Callers do ask about cells just past
  // the edge when they look for covering tiles.
  return x >= 0 && x < Width() && y >= 0 && y < Height() && At(x, y).State();
}

std::vector<engine::Ref<TileBehavior>> LayerGrid::Tiles() const {
  std::vector<engine::Ref<TileBehavior>> tiles;
  for (const auto& column : grid_) {
    for (const LevelElement& cell : column) {
      if (cell.State()) tiles.push_back(cell.tile);
    }
  }
  return tiles;
}

void LayerGrid::EmptyCells() {
  for (auto& column : grid_) std::ranges::fill(column, LevelElement{});
}

void LayerGrid::Clear() { engine::Destroy(layerObject_); }

LayersMatrix::LayersMatrix(const Pipkin::LevelData& level, engine::SceneObject& layersParent) {
  for (int layerId = 0; layerId < level.AmountOfLayers(); ++layerId) {
    const std::string name = engine::Format("Layer {0}", engine::ToText(layerId, "00"));
    layers_.emplace_back(level.LayerSize(layerId),
                         engine::SceneObject::Create(name, layersParent.GetTransform()));
  }
}

void LayersMatrix::EmptyCells() {
  for (LayerGrid& layer : layers_) layer.EmptyCells();
}

void LayersMatrix::Clear() {
  for (LayerGrid& layer : layers_) layer.Clear();
  layers_.clear();
}
