#pragma once

#include "engine/assets/asset.h"
#include "pipkin/core/toggle_type.h"
#include "puzzle/data/element_position.h"
#include "puzzle/data/layer.h"

namespace Pipkin {

/// One level. To be playable it needs two layers or more, and a multiple of three tiles.
///
/// Its layers take turns between two sizes: the bottom layer's, called even, and the next one's. When those
/// differ by one column and one row, each tile lies on the corners of four others.
class LevelData : public engine::Asset {
 public:
  static constexpr int kSetSize = 3;

  static void Describe(engine::Type<LevelData>& type);

  /// The top one first.
  std::vector<Layer> layers;
  int bottomLayerWidth = 10;
  int bottomLayerHeight = 10;
  /// Whether it may be played again once the levels have run out.
  bool useInRandomizer = false;
  /// How many tile kinds it uses.
  int elementsPerLevel = 8;
  int coinsReward = 20;
  std::string editorNote;
  /// In seconds.
  IntToggle timer{false, 60};

  int AmountOfLayers() const { return static_cast<int>(layers.size()); }
  const Layer& GetLayer(int index) const { return layers.at(index); }
  const CellData& GetCell(ElementPosition at) const {
    return GetLayer(at.layerId).GetRow(at.y).GetCell(at.x);
  }
  int GetAmountOfFilledCells() const;
  int SetsAmount() const { return GetAmountOfFilledCells() / kSetSize; }
  /// Sets for each kind, to one decimal: a figure for authors.
  float Difficulty() const;

  engine::Vec2Int EvenLayerSize() const { return MeasureLayer(AmountOfLayers() - 1); }
  engine::Vec2Int OddLayerSize() const { return MeasureLayer(AmountOfLayers() - 2); }
  bool IsEvenLayerBigger() const { return OddLayerSize().x < EvenLayerSize().x; }
  bool IsEvenLayer(int layerId) const { return (AmountOfLayers() - 1 - layerId) % 2 == 0; }
  engine::Vec2Int LayerSize(int layerId) const {
    return IsEvenLayer(layerId) ? EvenLayerSize() : OddLayerSize();
  }

  /// In reading order: the highest row first, from left to right.
  std::vector<ElementPosition> FilledCellsOf(int layerId) const;

 private:
  engine::Vec2Int MeasureLayer(int index) const;
};

}  // namespace Pipkin
