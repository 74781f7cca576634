#pragma once

#include "pipkin/tween/tween_case.h"
#include "puzzle/power_ups/pu_behavior.h"

class PUHintSettings : public PUCustomSettings {};

/// Completes the dock's largest group, or sends a whole triple into an empty dock. It takes covered tiles
/// too.
class PUHintBehavior : public PUBehavior {
 public:
  engine::Readiness::State Offer() const override;
  bool Activate() override;
  void ResetBehavior() override;

 private:
  Pipkin::TweenCasePtr delayCase_;
};
