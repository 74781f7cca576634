/*
 * Runs the cycle of daily rewards on one saved record. Initialising loads the record, fits it to
 * the asset and then either turns the day or starts a timer. A claim pays the current day, sets
 * the date of the next one and saves; the day itself moves on only in TimerComplete, once that
 * date has passed. Windows and labels follow through the events.
 */
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"

#include "engine/core/random.h"
#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/dates/countdown.h"
#include "foundation/locator/glim.h"
#include "foundation/save/persistent_variable.h"
#include "foundation/timers/timers_manager.h"
#include "meta/ads/placement_keys.h"
#include "monetization/ads/tool_ads_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "shell/currency/currency_manager.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"

namespace {

using namespace VantorFramework;
using engine::DateTime;
using Glimmerbark::TimeManager::NTimeManager;
using Puddlewhisk::TimerManager::TimersManager;
using Manager = PuddlewhiskDailyRewardManager;

// Optional, so that having no record yet can be told from a record with default values.
const PersistentVariable<std::optional<DailyRewardSaveData>> kSaved("8af6cad3-d662-44fa-a837-b6af468fbcc0",
                                                                    "DailyRewards", "DailyRewardsData");

}  // namespace

void Manager::Describe(engine::Type<Manager>& type) {
  type.Base<DailyRewardsManager>()
      .Field("ParticleKeySpotToSpawnRewards", &Manager::ParticleKeySpotToSpawnRewards)
      .Field("TimeToCloseWhenClaimReward", &Manager::TimeToCloseWhenClaimReward)
      .Field("windowID", &Manager::windowID)
      .Operation("FinishedInitialize", &Manager::FinishedInitialize)
      .Operation("ClaimRewardTest", &Manager::ClaimRewardTest)
      .Operation("OnTutorialFinished", &Manager::OnTutorialFinished);
}

engine::Ref<Manager> Manager::Instance() {
  return engine::FindOrCreateInstance(instance_, "DailyRewardsManager");
}

void Manager::OnCreate() { engine::ClaimInstance(instance_, *this); }

void Manager::LoadData() {
  record_ = kSaved.Value();
  if (record_) return;
  // A first run begins with a default record, whose empty date tells SetRewardsToday that the
  // cycle has not begun.
  record_.emplace();
  kSaved.SetValue(record_);
}

void Manager::Save() {
  record_->KEY = "DailyRewardsSaveData";
  kSaved.SetValue(record_);
}

DateTime Manager::EndTime() const {
  if (!record_) return NTimeManager::CurrentTime();
  // A date that cannot be read counts as now, which leaves no time to wait.
  return DateTime::TryParse(record_->NextDailyRewardRefreshDate).value_or(DateTime::Now());
}

double Manager::RemainingTime() const { return Countdown::SecondsUntil(EndTime()); }

void Manager::FinishedInitialize() {
  // The record must be there before SetRewardsToday, which reads it unchecked.
  if (!record_) LoadData();
  SetRewardsToday();
  initialized_ = true;
  OnInitialized.Invoke();
}

void Manager::SetRewardsToday() {
  if (record_->NextDailyRewardRefreshDate.empty()) {
    // Starts the whole record over at day 0, unclaimed. The date is the present moment, so the
    // first reward needs no waiting and no timer.
    record_.emplace().NextDailyRewardRefreshDate = DateTime::Now().ToString();
    SetNewRewards();
    return Save();
  }
  FitRecordToCycle();
  TimerUtils::TimeHasPassed(EndTime()) ? TimerComplete() : LoopTimer();
}

// The asset may hold another number of days than the saved record. If day 6 of seven was saved and
// the cycle now has five days, five rewards are drawn and the day goes back to 0. Later lookups by
// day rely on this.
void Manager::FitRecordToCycle() {
  if (record_->RewardsForTheWeek.size() != Rewards().size()) SetNewRewards();
  if (record_->CurrentDay < 0 || record_->CurrentDay >= std::ssize(Rewards())) record_->CurrentDay = 0;
}

// Draws the amounts of all the days, not just the current one, and drops the earlier draw. The
// caller has to save.
void Manager::SetNewRewards() {
  record_->RewardsForTheWeek.clear();
  for (const TypeDailyRewardItem& day : Rewards()) {
    const int amount = engine::Random::Range(day.Reward.MinAmount, day.Reward.MaxAmount);
    record_->RewardsForTheWeek.push_back({engine::EnumName(day.Reward.type), amount});
  }
}

void Manager::SetTimerNextDailyReward() {
  const DateTime next =
      NTimeManager::CurrentTime().Date().AddDays(1).AddHours(dailyRewardData->HourToRefreshRewards);
  record_.value().NextDailyRewardRefreshDate = next.ToString(engine::Culture::Invariant());
  LoopTimer();
}

void Manager::LoopTimer() {
  // Updates once straight away, so that listeners need not wait for the first tick.
  TimerUpdate();
  TimersManager::SetLoopableTimer(this, Countdown::kTickSeconds, {this, &Manager::TimerUpdate});
}

void Manager::TimerUpdate() {
  // Completion comes before the event, so listeners to the timer already see the new day.
  if (TimerUtils::TimeHasPassed(EndTime())) TimerComplete();
  OnTimerUpdated.Invoke(Countdown::WholeSecondsUntil(EndTime()));
}

void Manager::TimerComplete() {
  // The day turns only after a claim. An unclaimed reward stays open however late the player
  // comes, and listeners are merely told to refresh.
  if (record_->HasClaimedToday) {
    TimersManager::ClearTimer({this, &Manager::TimerUpdate});
    // Wraps around at the end: in a cycle of seven, day 6 is followed by day 0.
    if (++record_->CurrentDay >= std::ssize(Rewards())) record_->CurrentDay = 0;
    SetNewRewards();
    record_->HasClaimedToday = false;
    Save();
  }
  OnDailyRewardUpdate.Invoke();
}

void Manager::ClaimDailyReward(const std::string& spotToSpawnRewards) {
  ParticleKeySpotToSpawnRewards = spotToSpawnRewards;
  Claim(1);
}

void Manager::ClaimDoubleReward(const std::string& spotToSpawnRewards) {
  // Checked before the video, so that nobody watches one for a reward already taken. Claim checks
  // again, as the reward may be taken while the video runs.
  if (HasClaimedDailyReward()) return;
  ParticleKeySpotToSpawnRewards = spotToSpawnRewards;
  Glim::Ads()->ShowVideoAd({this, &Manager::OnVideoEnded}, PlacementKeys::DuplicateDailyRewardAD);
}

void Manager::OnVideoEnded(const PlacementReward&, bool completed) {
  // A video that was not completed pays nothing and leaves the day open, so the single claim is
  // still possible.
  if (completed) Claim(2);
}

void Manager::Claim(int rewardMultiplier) {
  if (HasClaimedDailyReward()) return;
  GiveReward(rewardMultiplier);
  SetHasClaimedDailyReward(true);
  // Sets the next date in the record, so it has to come before Save.
  SetTimerNextDailyReward();
  Save();
  OnDailyRewardUpdate.Invoke();
  CallAfter(TimeToCloseWhenClaimReward, {this, &Manager::CloseWindow});
  GkAnalyticsAdapter::SendEvent("ClaimDailyReward",
                                {{"DailyRewardIndex", record_->CurrentDay},
                                 {"DailyRewardDuplicated", rewardMultiplier > 1 ? "yes" : "no"}});
}

// Moves on to the next day without paying or waiting. The claim must be marked first, because
// TimerComplete turns only a claimed day.
void Manager::ClaimRewardTest() {
  SetHasClaimedDailyReward(true);
  SetTimerNextDailyReward();
  TimerComplete();
}

void Manager::GiveReward(int rewardMultiplier) {
  const DailyRewardSaveData& record = GetDailyRewardsSaveData();
  const DailyRewardStructSaveManager& today = record.RewardsForTheWeek.at(record.CurrentDay);
  // Multiplied as a double, because twice a large amount, such as 1500000000, does not fit an int.
  const int amount = engine::SaturatingCast<int>(double(today.Amount) * rewardMultiplier);
  GiveCurrencyRewards(today.ParsedType(), amount, ParticleKeySpotToSpawnRewards);
}

// Item and None fall through both tests and pay nothing.
void Manager::GiveCurrencyRewards(TaskRewardType rewardType, int amount, const std::string&) {
  if (rewardType == TaskRewardType::Coins)
    CurrencyManager::Instance()->AddCurrency(amount, CurrencyType::Coins);
  if (rewardType == TaskRewardType::Gems)
    CurrencyManager::Instance()->AddCurrency(amount, CurrencyType::Gems);
}

void Manager::CloseWindow() {
  const auto menus = MenuController::Instance();
  const auto top = menus->MenuSystem()->CurrentWindow();
  // The call comes after a delay, in which the player may have closed this window or opened
  // another. Going back is right only while this one is on top.
  if (top && top->ID() == windowID) menus->GoBack();
}
