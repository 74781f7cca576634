#pragma once

#include "pipkin/tween/tween_case.h"
#include "puzzle/power_ups/pu_behavior.h"

class PUShuffleSettings : public PUCustomSettings {
 public:
  static void Describe(engine::Type<PUShuffleSettings>& type);

  // How each tile grows back, in seconds.
  float scaleTime = 0.5F;
  float scaleMinDelay = 0.05F;
  float scaleMaxDelay = 0.4F;
  Pipkin::Ease::Type scaleEasingType = Pipkin::Ease::Type::BackOut;
};

/// Makes the board's tiles swap places, except those whose effects forbid it.
class PUShuffleBehavior : public PUBehavior {
 public:
  void Init() override { customSettings_ = engine::Ref(Settings()).As<PUShuffleSettings>(); }
  bool Activate() override;
  void ResetBehavior() override;

 private:
  engine::Readiness::State OwnOffer() const override;
  void OnTilesShown();

  engine::Ref<PUShuffleSettings> customSettings_;
  Pipkin::TweenCasePtr scaleCase_;
};
