#pragma once

#include "puzzle/spawn/optimised_tiles_scale_tween_case.h"

class LevelRepresentation;

/// Grows the board column by column, from its bottom layer up.
class OptimisedTilesSimpleScaleTweenCase final : public TilesScaleTweenCase {
 public:
  OptimisedTilesSimpleScaleTweenCase(engine::Ref<LevelRepresentation> board, float scaleDuration,
                                     float elementDelay, float layerDelay);

 private:
  /// Gives whether the column held a tile.
  bool ScheduleColumn(int layerId, int x, float startTime, float endTime);

  engine::Ref<LevelRepresentation> levelRepresentation_;
};
