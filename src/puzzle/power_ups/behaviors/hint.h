#pragma once

#include "pipkin/tween/tween_case.h"
#include "puzzle/power_ups/pu_behavior.h"

class PUHintSettings : public PUCustomSettings {};

/// Completes the dock's largest group, or sends a whole triple into a dock that has none (an empty one, or
/// one that holds only a triple that leaves). It takes covered tiles too.
class PUHintBehavior : public PUBehavior {
 public:
  bool Activate() override;
  void ResetBehavior() override;

 private:
  engine::Readiness::State OwnOffer() const override;
  Pipkin::TweenCasePtr delayCase_;
};
