#pragma once

#include "puzzle/power_ups/pu_behavior.h"

class PUExtraSlotSettings : public PUCustomSettings {};

/// Gives the dock an eighth slot. It stays busy for the rest of the level, so there is never a ninth.
class PUExtraSlotBehavior : public PUBehavior {
 public:
  bool Activate() override;
  void ResetBehavior() override { SetIsBusy(false); }

 private:
  engine::Readiness::State OwnOffer() const override;
};
