#pragma once

#include "engine/scene/component.h"
#include "meta/daily_reward/daily_reward_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// What one card of the daily reward says: its day, and what that pays.
class DailyRewardContainer : public engine::Component {
 public:
  static void Describe(engine::Type<DailyRewardContainer>& type);

  engine::Ref<engine::Label> DayIndex;
  engine::Ref<engine::Image> ClaimButton;
  /// Over every day but the current one.
  engine::Ref<engine::SceneObject> DisabledMask;
  engine::Ref<engine::Sprite> GemSprite, CoinSprite;
  engine::Ref<engine::SceneObject> AmountContainer;
  engine::Ref<engine::Label> AmountText;
  engine::Ref<engine::Image> IconImage;

  /// The icon shown is the currency's, not `iconSprite`.
  void SetData(TaskRewardType rewardType, int amount, int dayIndex, engine::Ref<engine::Sprite> iconSprite,
               bool isCurrentDay);
  // A card claims nothing itself: its buttons call the manager.
  void ClaimReward() {}
  void DuplicateReward() {}
};
