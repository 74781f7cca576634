#include "puzzle/spawn/optimised_tiles_simple_scale_tween_case.h"

#include "puzzle/board/level_representation.h"
#include "puzzle/tiles/tile_behavior.h"

OptimisedTilesSimpleScaleTweenCase::OptimisedTilesSimpleScaleTweenCase(engine::Ref<LevelRepresentation> board,
                                                                       float scaleDuration,
                                                                       float elementDelay, float layerDelay)
    : levelRepresentation_(board),
      layerTime_(board->Layers().Count()),
      currentLayer_(board->Layers().Count() - 1) {
  float time = 0;
  for (int layerId = currentLayer_; layerId >= 0; --layerId, time += layerDelay) {
    for (int x = 0; x < board->Layers()[layerId].Width(); ++x) {
      if (ScheduleColumn(layerId, x, time, time + scaleDuration)) time += elementDelay;
    }
    layerTime_[layerId] = time;
  }
  const auto toShare = [this](float& seconds) { seconds = engine::InverseLerp(0, totalTime_, seconds); };
  std::ranges::for_each(layerTime_, toShare);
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
    tile->SetState(false, false);
    tiles_.push_back({tile, startTime, endTime});
    totalTime_ = endTime;
  }
  return tiles_.size() > before;
}

void OptimisedTilesSimpleScaleTweenCase::Invoke(float deltaTime) {
  TilesScaleTweenCase::Invoke(deltaTime);
  if (currentLayer_ >= 0 && State() >= layerTime_[currentLayer_]) LightNextLayer();
}

// After a hitch, some layers have not had their turn.
void OptimisedTilesSimpleScaleTweenCase::DefaultComplete() {
  TilesScaleTweenCase::DefaultComplete();
  while (currentLayer_ >= 0) LightNextLayer();
}

void OptimisedTilesSimpleScaleTweenCase::LightNextLayer() {
  levelRepresentation_->UpdateLayerStates(currentLayer_--);
}
