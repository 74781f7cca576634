/*
 * Shows the ready or the waiting object, and the time left, from the manager's state. It keeps no
 * state itself: both of the manager's events lead to the same full refresh.
 */
#include "meta/daily_reward/daily_reward_status.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "foundation/dates/countdown.h"
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"

using Manager = PuddlewhiskDailyRewardManager;

void DailyRewardStatus::Describe(engine::Type<DailyRewardStatus>& type) {
  type.Field("ready", &DailyRewardStatus::ready)
      .Field("waiting", &DailyRewardStatus::waiting)
      .Field("timeLeft", &DailyRewardStatus::timeLeft);
}

void DailyRewardStatus::OnStart() {
  Manager::OnDailyRewardUpdate.Add(this, &DailyRewardStatus::Refresh);
  Manager::Instance()->OnTimerUpdated.Add(this, &DailyRewardStatus::Refresh);
  // The events tell only of later changes, so the first look is set here.
  Refresh();
}

void DailyRewardStatus::Refresh() {
  const Manager& manager = *Manager::Instance();
  ready->SetActive(!manager.HasClaimedDailyReward());
  waiting->SetActive(manager.HasClaimedDailyReward());
  timeLeft->text = Countdown::Text(Countdown::WholeSecondsUntil(manager.EndTime()));
}
