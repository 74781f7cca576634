/*
 * Collects the rewards on its object, applies them together and then tells the listeners.
 */
#include "pipkin/template/offers/rewards_holder.h"

namespace Pipkin {

void RewardsHolder::Describe(engine::Type<RewardsHolder>& type) {
  type.Field("rewardReceived", &RewardsHolder::rewardReceived_);
}

void RewardsHolder::InitializeComponents() {
  rewards_ = GetObject().GetComponents<Reward>();
  for (const auto reward : rewards_) reward->Init();
}

// Until InitializeComponents has filled the list, this grants nothing yet still invokes the
// listeners.
void RewardsHolder::ApplyRewards() {
  for (const auto reward : rewards_) reward->ApplyReward();
  rewardReceived_.Invoke();
}

bool RewardsHolder::IsAnyRewardDisabled() const {
  return std::ranges::any_of(rewards_, [](auto reward) { return reward->CheckDisableState(); });
}

}  // namespace Pipkin
