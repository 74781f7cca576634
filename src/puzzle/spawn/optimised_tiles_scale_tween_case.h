#pragma once

#include <vector>

#include "pipkin/tween/tween_case.h"

class TileBehavior;

/// Grows many tiles from nothing in one case, each in its own stretch of the case's time.
class TilesScaleTweenCase : public Pipkin::TweenCase {
 public:
  /// For as long as its tiles need.
  Pipkin::TweenCasePtr StartTween() override;
  bool Validate() const override { return true; }
  void Invoke(float deltaTime) override;
  void DefaultComplete() override;

 protected:
  /// Its times are shares of the case's duration.
  struct Growth {
    engine::Ref<TileBehavior> tile;
    float startTime = 0;
    float endTime = 0;
  };

  std::vector<Growth> tiles_;
  float totalTime_ = 0;
};

/// Each tile starts after a random delay.
class OptimisedTilesScaleTweenCase final : public TilesScaleTweenCase {
 public:
  OptimisedTilesScaleTweenCase(const std::vector<engine::Ref<TileBehavior>>& tiles, float scaleDuration,
                               float minDelay, float maxDelay);
};
