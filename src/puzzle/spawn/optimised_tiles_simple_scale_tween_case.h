#pragma once

#include "puzzle/spawn/optimised_tiles_scale_tween_case.h"

class LevelRepresentation;

/// Grows the board column by column, from its bottom layer up. Each layer is grey until it has appeared.
class OptimisedTilesSimpleScaleTweenCase final : public TilesScaleTweenCase {
 public:
  OptimisedTilesSimpleScaleTweenCase(engine::Ref<LevelRepresentation> board, float scaleDuration,
                                     float elementDelay, float layerDelay);

  void Invoke(float deltaTime) override;
  void DefaultComplete() override;

 private:
  /// Gives whether the column held a tile.
  bool ScheduleColumn(int layerId, int x, float startTime, float endTime);
  void LightNextLayer();

  engine::Ref<LevelRepresentation> levelRepresentation_;
  /// When each layer's covered states are due.
  std::vector<float> layerTime_;
  int currentLayer_;
};
