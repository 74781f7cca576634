/*
 * Redraws all the cards from the manager's record, both when the window is shown and when the
 * manager reports a change. Each redraw sets the looks first and then the texts and icons, and
 * nothing is cached in between.
 */
#include "meta/daily_reward/daily_reward_ui.h"

#include "engine/prelude.h"
#include "meta/daily_reward/daily_reward_container.h"
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"

using Manager = PuddlewhiskDailyRewardManager;

void DailyRewardUI::Describe(engine::Type<DailyRewardUI>& type) {
  type.Base<MenuWindow>()
      .Field("RewardStates", &DailyRewardUI::RewardStates)
      .Field("RewardContainers", &DailyRewardUI::RewardContainers);
}

void DailyRewardUI::OnStart() {
  Manager::OnDailyRewardUpdate.Add(this, &DailyRewardUI::OnDailyRewardUpdated);
}

void DailyRewardUI::Show(float animationTime, VantorFramework::UITransitionType animationType,
                         float showDelay, engine::Callback<> OnComplete) {
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  // The record may have changed since the last showing, so the cards are filled anew each time.
  OnDailyRewardUpdated();
}

void DailyRewardUI::OnDailyRewardUpdated() {
  SetStates();
  SetData();
}

DailyRewardTesterStates::RewardState DailyRewardUI::GetRewardState(int dayIndex) {
  using enum DailyRewardTesterStates::RewardState;
  const DailyRewardSaveData& record = Manager::Instance()->GetDailyRewardsSaveData();
  // With the current day at 2, day 3 is still to come and day 1 counts as claimed. Day 2 itself is
  // Selected until it is claimed.
  if (dayIndex > record.CurrentDay) return NextDayReward;
  return dayIndex < record.CurrentDay || record.HasClaimedToday ? Claimed : Selected;
}

void DailyRewardUI::SetStates() {
  for (int day = 0; day < std::ssize(Manager::Instance()->Rewards()); ++day) {
    RewardStates->SetRewardState(day, GetRewardState(day));
  }
}

void DailyRewardUI::SetData() {
  const Manager& manager = *Manager::Instance();
  const DailyRewardSaveData& record = manager.GetDailyRewardsSaveData();
  // This loop runs over the cards, not the days, and `at` throws for a card without a day. There
  // may be fewer cards than days, but not more.
  for (int day = 0; day < std::ssize(RewardContainers); ++day) {
    const DailyRewardStructSaveManager& drawn = record.RewardsForTheWeek.at(day);
    RewardContainers[day]->SetData(drawn.ParsedType(), drawn.Amount, day, manager.Rewards().at(day).IconTask,
                                   day == record.CurrentDay);
  }
}
