/*
 * Fills one card from values handed in by the window; it reads neither the save nor the manager,
 * so it must be filled again whenever the day or the rewards change.
 */
#include "meta/daily_reward/daily_reward_container.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"

void DailyRewardContainer::Describe(engine::Type<DailyRewardContainer>& type) {
  type.Field("DayIndex", &DailyRewardContainer::DayIndex)
      .Field("ClaimButton", &DailyRewardContainer::ClaimButton)
      .Field("DisabledMask", &DailyRewardContainer::DisabledMask)
      .Field("GemSprite", &DailyRewardContainer::GemSprite)
      .Field("CoinSprite", &DailyRewardContainer::CoinSprite)
      .Field("AmountContainer", &DailyRewardContainer::AmountContainer)
      .Field("AmountText", &DailyRewardContainer::AmountText)
      .Field("IconImage", &DailyRewardContainer::IconImage)
      .Operation("ClaimReward", &DailyRewardContainer::ClaimReward)
      .Operation("DuplicateReward", &DailyRewardContainer::DuplicateReward);
}

void DailyRewardContainer::SetData(TaskRewardType rewardType, int amount, int dayIndex,
                                   engine::Ref<engine::Sprite>, bool isCurrentDay) {
  // An item hides the amount, and a currency shows it again, since a card may be refilled with
  // another type. With None, the amount and the icon stay as they were.
  if (rewardType == TaskRewardType::Item) AmountContainer->SetActive(false);
  if (rewardType == TaskRewardType::Coins || rewardType == TaskRewardType::Gems) {
    AmountContainer->SetActive(true);
    AmountText->text = std::to_string(amount);
    IconImage->sprite = rewardType == TaskRewardType::Gems ? GemSprite : CoinSprite;
  }
  // Days count from 0 in the data and from 1 on the card, so index 0 reads "Day 1".
  DayIndex->text = fmt::format("Day {0}", dayIndex + 1);
  DisabledMask->SetActive(!isCurrentDay);
}
