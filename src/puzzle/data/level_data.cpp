/*
 * Derives a level's counts, difficulty figure and filled positions from its layers. Sizes are
 * measured on the two bottom layers and applied to the others by parity, so a layer higher up is
 * taken to match them.
 */
#include "puzzle/data/level_data.h"

#include "engine/core/rounding.h"

namespace Pipkin {

void LevelData::Describe(engine::Type<LevelData>& type) {
  type.Field("layers", &LevelData::layers)
      .Field("bottomLayerWidth", &LevelData::bottomLayerWidth)
      .Field("bottomLayerHeight", &LevelData::bottomLayerHeight)
      .Field("useInRandomizer", &LevelData::useInRandomizer)
      .Field("elementsPerLevel", &LevelData::elementsPerLevel)
      .Field("coinsReward", &LevelData::coinsReward)
      .Field("editorNote", &LevelData::editorNote)
      .Field("timer", &LevelData::timer);
}

int LevelData::GetAmountOfFilledCells() const {
  int filled = 0;
  for (const Layer& layer : layers) filled += layer.GetAmountOfFilledCells();
  return filled;
}

float LevelData::Difficulty() const {
  // Never below 1, even with fewer sets than kinds. With 25 sets and 8 kinds, 3.125 becomes 31
  // tenths, so 3.1.
  const float setsOfAKind = std::max(1.0F, float(SetsAmount()) / float(elementsPerLevel));
  return float(engine::RoundToInt(setsOfAKind * 10)) * 0.1F;
}

std::vector<ElementPosition> LevelData::FilledCellsOf(int layerId) const {
  std::vector<ElementPosition> filled;
  const engine::Vec2Int size = LayerSize(layerId);
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      if (GetLayer(layerId)[y][x]) filled.emplace_back(x, y, layerId);
    }
  }
  return filled;
}

engine::Vec2Int LevelData::MeasureLayer(int index) const {
  // The width is that of row 0, so a layer without rows throws, as does index -1, which a
  // one-layer level's odd size asks for.
  const Layer& layer = GetLayer(index);
  return {layer.GetRow(0).AmountOfCells(), layer.AmountOfRows()};
}

}  // namespace Pipkin
