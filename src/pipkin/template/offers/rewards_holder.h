#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Pipkin {

/// One thing that the offer on its object grants.
class Reward : public engine::Component {
 public:
  virtual void Init() {}
  virtual void ApplyReward() = 0;
  /// True when the offer has no more use, and must be hidden.
  virtual bool CheckDisableState() const { return false; }
};

/// An offer: the rewards on its object, and in a derived class the way that they are paid for.
class RewardsHolder : public engine::Component {
 public:
  static void Describe(engine::Type<RewardsHolder>& type);

  engine::CallList<>& RewardReceived() { return rewardReceived_; }

  void InitializeComponents();
  void ApplyRewards();

 protected:
  bool IsAnyRewardDisabled() const;

 private:
  engine::CallList<> rewardReceived_;
  std::vector<engine::Ref<Reward>> rewards_;
};

}  // namespace Pipkin
