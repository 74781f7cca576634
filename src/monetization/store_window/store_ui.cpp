/*
 * Runs the store window's weekly special deal, its page marker and the report of a first purchase.
 * The deal's index and end time are stored, not held in the component. While the window and its
 * time label are active, OnFixedStep calls TimeLeft, which picks another deal once the stored end
 * has passed, saves it with a new end and has SetDeal show it.
 */
#include "monetization/store_window/store_ui.h"

#include "engine/core/random.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/dates/date_events.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "services/store/product.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using Glimmerbark::TimeManager::NTimeManager;

constexpr std::string_view kDealTimeKey = "RUBYMUTT_DealTime";
constexpr std::string_view kDealKey = "RubymuttSpecialDeal";
constexpr std::string_view kFirstPurchaseKey = "FirstPurchase";
// SetDeal needs at least this many entries in specialDeals; at() throws on a shorter list.
constexpr int kDealCount = 3;
constexpr int kDealHour = 10;

/// From a Sunday, that is a week later.
DateTime NextSunday(DateTime now) {
  // Days count from Sunday as 0. Wednesday 15:00 gives that day's midnight plus 7 - 3 = 4 days and
  // 10 hours, so Sunday 10:00; Sunday 09:00 gives 10:00 seven days later.
  return now.Date().AddDays(7 - int(now.GetDayOfWeek())).AddHours(kDealHour);
}

void StartDeal(int index, DateTime now) {
  Preferences::SetInt(kDealKey, index);
  Preferences::SetInt("ShowSpecialDealNotificationBadge", 1);
  StoreUI::SetNextDealTime(NextSunday(now));
}

}  // namespace

void StoreUI::Describe(engine::Type<StoreUI>& type) {
  type.Field("GoldLabel", &StoreUI::GoldLabel)
      .Field("GemLabel", &StoreUI::GemLabel)
      .Field("StoreWindow", &StoreUI::StoreWindow)
      .Field("PageSelector", &StoreUI::PageSelector)
      .Field("PageCircles", &StoreUI::PageCircles)
      .Field("specialDeals", &StoreUI::specialDeals)
      .Field("dealButtons", &StoreUI::dealButtons)
      .Field("TimeLeftLabel", &StoreUI::TimeLeftLabel)
      .Field("specialDealPopUp", &StoreUI::specialDealPopUp)
      .Field("specialDealNotification", &StoreUI::specialDealNotification)
      .Operation("SetDeal", &StoreUI::SetDeal)
      .Operation("UpdatePage", &StoreUI::UpdatePage)
      .Operation("PurchaseCompleted", &StoreUI::PurchaseCompleted)
      .Operation("TransformGemsToCoins", &StoreUI::TransformGemsToCoins)
      .Operation("TriggerCoinsToGemsReward", &StoreUI::TriggerCoinsToGemsReward)
      .Operation("TriggerGemsReward", &StoreUI::TriggerGemsReward)
      .Operation("TriggerCoinsReward", &StoreUI::TriggerCoinsReward)
      .Operation("AddSingleCoin", &StoreUI::AddSingleCoin)
      .Operation("AddSingleReward", &StoreUI::AddSingleReward);
}

DateTime StoreUI::NextDealTime() {
  // MinValue stands for no stored date. StartDeal stores one, so the second reading finds it.
  if (DateEvents::GetDate(kDealTimeKey) == DateTime::MinValue()) StartDeal(0, NTimeManager::CurrentTime());
  return DateEvents::GetDate(kDealTimeKey);
}

void StoreUI::SetNextDealTime(DateTime time) { DateEvents::UpdateDatePair(kDealTimeKey, time); }

std::string StoreUI::TimeLeft() {
  const DateTime now = NTimeManager::CurrentTime();
  // After deal 1 comes (1 + 4) % 3 = 2 or (1 + 5) % 3 = 0, so a deal does not follow itself.
  if (NextDealTime() < now) {
    engine::Log(engine::NameOf(now.GetDayOfWeek()));
    // Four or five places on is either of the other two.
    StartDeal((Preferences::GetInt(kDealKey) + engine::Random::Range(4, 6)) % kDealCount, now);
    SetDeal();
  }
  return {};
}

void StoreUI::OnFixedStep() {
  // Deals roll over here only while both are active; one that ended meanwhile is replaced on the
  // first step after.
  if (!StoreWindow->ActiveInHierarchy() || !TimeLeftLabel->GetObject().ActiveInHierarchy()) return;
  TimeLeftLabel->text = TimeLeft();
}

void StoreUI::SetDeal() {
  const int shown = Preferences::GetInt(kDealKey);
  for (int index = 0; index < kDealCount; ++index) specialDeals.at(index)->SetActive(index == shown);
}

void StoreUI::UpdatePage(int Page) {
  // A page without a circle leaves the selector where it is.
  if (Page >= 0 && Page < std::ssize(PageCircles)) PageSelector->SetPosition(PageCircles[Page]->Position());
}

void StoreUI::PurchaseCompleted(const services::Product& /*product*/) {
  if (!GetObject().ActiveInHierarchy()) return;
  if (!Preferences::HasKey(kFirstPurchaseKey)) {
    // Marked before the event is sent, so the event goes out once; later purchases only log.
    Preferences::SetInt(kFirstPurchaseKey, 1);
    const int days = (NTimeManager::CurrentTime() - DateEvents::GetDate("FirstLogin")).Days();
    GkAnalyticsAdapter::SendEvent("FirstPurchase",
                                  {{"DaysAfterFirstLogin", days}, {"Type", "Normal"}, {"Index", 1}});
  }
  engine::Log("1");
}

engine::Routine StoreUI::ShakeRoutine() {
  constexpr double kStep = 0.03;
  // Waits 17 times, since 16 steps make 0.48 and 17 make 0.51: about half a second.
  for (double passed = 0; passed < 0.5; passed += kStep) co_await engine::Seconds{kStep};
}
