#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "puzzle/data/level_data.h"

class TileBehavior;

/// One cell of the board.
struct LevelElement {
  LevelElement() = default;
  LevelElement(engine::Ref<TileBehavior> tile) : tile(tile) {}

  engine::Ref<TileBehavior> tile;

  bool State() const { return static_cast<bool>(tile); }
  void LinkTile(engine::Ref<TileBehavior> occupant) { tile = occupant; }
  operator engine::Ref<TileBehavior>() const { return tile; }
};

/// The cells of one layer, and the object that its tiles hang from.
class LayerGrid {
 public:
  LayerGrid(engine::Vec2Int size, engine::Ref<engine::SceneObject> layerObject)
      : grid_(size.x, std::vector<LevelElement>(size.y)), size_(size), layerObject_(layerObject) {}

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  engine::Ref<engine::SceneObject> LayerObject() const { return layerObject_; }

  LevelElement& At(int x, int y) { return grid_.at(x).at(y); }
  const LevelElement& At(int x, int y) const { return grid_.at(x).at(y); }
  /// False outside the grid.
  bool IsOccupied(int x, int y) const;
  /// Column by column, each from its lowest row.
  std::vector<engine::Ref<TileBehavior>> Tiles() const;

  void EmptyCells();
  /// Destroys the layer's object.
  void Clear();

 private:
  std::vector<std::vector<LevelElement>> grid_;
  engine::Vec2Int size_;
  engine::Ref<engine::SceneObject> layerObject_;
};

/// A grid for each layer of a level, the top one first.
class LayersMatrix {
 public:
  LayersMatrix(const Pipkin::LevelData& level, engine::SceneObject& layersParent);

  int Count() const { return static_cast<int>(layers_.size()); }
  const LayerGrid& operator[](int layerId) const { return layers_.at(layerId); }
  LevelElement& operator[](Pipkin::ElementPosition at) { return layers_.at(at.layerId).At(at.x, at.y); }
  const LevelElement& operator[](Pipkin::ElementPosition at) const {
    return layers_.at(at.layerId).At(at.x, at.y);
  }

  void EmptyCells();
  void Clear();

 private:
  std::vector<LayerGrid> layers_;
};
