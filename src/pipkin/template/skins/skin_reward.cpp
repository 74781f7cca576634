/*
 * Grants a skin through SkinController and, while enabled, listens for unlocks, so that the object
 * can switch itself off even when its skin was unlocked elsewhere.
 */
#include "pipkin/template/skins/skin_reward.h"

#include "pipkin/template/skins/skin_controller.h"

namespace Pipkin {

void SkinReward::Describe(engine::Type<SkinReward>& type) {
  type.Field("skinID", &SkinReward::skinID)
      .Field("disableIfSkinIsUnlocked", &SkinReward::disableIfSkinIsUnlocked);
}

void SkinReward::OnEnable() { SkinController::SkinUnlocked.Add(this, &SkinReward::OnSkinUnlocked); }

void SkinReward::OnDisable() { SkinController::SkinUnlocked.RemoveAllOf(this); }

void SkinReward::ApplyReward() { SkinController::Instance()->UnlockSkin(skinID, true); }

bool SkinReward::CheckDisableState() const {
  return disableIfSkinIsUnlocked && SkinController::Instance()->IsSkinUnlocked(skinID);
}

void SkinReward::OnSkinUnlocked(ISkinData& skin) {
  // The event reports other skins too, hence the comparison of ids.
  if (disableIfSkinIsUnlocked && skin.ID() == skinID) GetObject().SetActive(false);
}

}  // namespace Pipkin
