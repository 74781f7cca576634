/*
 * Hands a tap to the manager as a single or a double claim, and gives the button's own name as the
 * rewards' spot.
 */
#include "meta/daily_reward/daily_claim_button.h"

#include "engine/prelude.h"
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"

void DailyClaimButton::Describe(engine::Type<DailyClaimButton>& type) {
  type.Base<UIButton>().Field("doubles", &DailyClaimButton::doubles);
}

void DailyClaimButton::HandleButtonClick() {
  const auto manager = PuddlewhiskDailyRewardManager::Instance();
  doubles ? manager->ClaimDoubleReward(Name()) : manager->ClaimDailyReward(Name());
}
