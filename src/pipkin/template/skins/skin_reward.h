/*
 * Declares a reward that names its skin by id.
 */
#pragma once

#include <string>

#include "pipkin/template/offers/rewards_holder.h"

namespace Pipkin {

class ISkinData;

/// Unlocks a skin and selects it.
class SkinReward final : public Reward {
 public:
  static void Describe(engine::Type<SkinReward>& type);

  std::string skinID;
  // When set, an owned skin makes CheckDisableState true, and unlocking it deactivates the object.
  bool disableIfSkinIsUnlocked = false;

  void ApplyReward() override;
  bool CheckDisableState() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSkinUnlocked(ISkinData& skin);
};

}  // namespace Pipkin
