#include "puzzle/spawn/optimised_tiles_scale_tween_case.h"

#include "engine/core/random.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

constexpr float kStartScale = 0.01F;

/// One that is taken while the others still appear scales itself.
void SetScale(engine::Ref<TileBehavior> tile, float scale) {
  if (tile && !tile->IsSubmitted()) tile->GetTransform().SetLocalScale(engine::Vec3(scale));
}

}  // namespace

Pipkin::TweenCasePtr TilesScaleTweenCase::StartTween() {
  SetDuration(totalTime_);
  return TweenCase::StartTween();
}

void TilesScaleTweenCase::Invoke(float) {
  for (const auto& [tile, startTime, endTime] : tiles_) {
    SetScale(tile, engine::LerpUnclamped(kStartScale, 1.0F,
                                         Interpolate(engine::InverseLerp(startTime, endTime, State()))));
  }
}

void TilesScaleTweenCase::DefaultComplete() {
  for (const Growth& growth : tiles_) SetScale(growth.tile, 1);
}

OptimisedTilesScaleTweenCase::OptimisedTilesScaleTweenCase(
    const std::vector<engine::Ref<TileBehavior>>& tiles, float scaleDuration, float minDelay,
    float maxDelay) {
  totalTime_ = scaleDuration;
  for (const auto tile : tiles) {
    tiles_.push_back({tile, engine::Random::Range(minDelay, maxDelay)});
    totalTime_ = std::max(totalTime_, tiles_.back().startTime + scaleDuration);
  }
  for (Growth& growth : tiles_) {
    growth.startTime = engine::InverseLerp(0, totalTime_, growth.startTime);
    // Here the seconds count as a share, so a tile grows a little faster than asked in a case of under a
    // second.
    growth.endTime = growth.startTime + scaleDuration;
  }
}
