/*
 * Gives every tile on the board a start and an end time, from the highest layer index down to 0.
 * The constructor walks the columns in seconds, ScheduleColumn shrinks and records their tiles,
 * and the times then become shares of the whole.
 */
#include "puzzle/spawn/optimised_tiles_simple_scale_tween_case.h"

#include "puzzle/board/level_representation.h"
#include "puzzle/tiles/tile_behavior.h"

OptimisedTilesSimpleScaleTweenCase::OptimisedTilesSimpleScaleTweenCase(engine::Ref<LevelRepresentation> board,
                                                                       float scaleDuration,
                                                                       float elementDelay, float layerDelay)
    : levelRepresentation_(board) {
  float time = 0;
  for (int layerId = board->Layers().Count() - 1; layerId >= 0; --layerId, time += layerDelay) {
    for (int x = 0; x < board->Layers()[layerId].Width(); ++x) {
      // An empty column adds no delay, so gaps in a layer cause no pause.
      if (ScheduleColumn(layerId, x, time, time + scaleDuration)) time += elementDelay;
    }
  }
  // This has to wait until totalTime_ is final: with a total of 2 seconds, a start at 0.5 becomes
  // 0.25.
  const auto toShare = [this](float& seconds) { seconds = engine::InverseLerp(0, totalTime_, seconds); };
  for (Growth& growth : tiles_) {
    toShare(growth.startTime);
    toShare(growth.endTime);
  }
}

bool OptimisedTilesSimpleScaleTweenCase::ScheduleColumn(int layerId, int x, float startTime, float endTime) {
  const LayerGrid& layer = levelRepresentation_->Layers()[layerId];
  const std::size_t before = tiles_.size();
  for (int y = 0; y < layer.Height(); ++y) {
    const auto tile = layer.At(x, y).tile;
    if (!tile) continue;
    tile->GetTransform().SetLocalScale(engine::Vec3(0));
    tiles_.push_back({tile, startTime, endTime});
    // The last tile scheduled also ends last, as long as the delays are not negative.
    totalTime_ = endTime;
  }
  return tiles_.size() > before;
}
