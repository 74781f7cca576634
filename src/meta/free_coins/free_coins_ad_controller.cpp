/*
 * Runs the batches of paid videos from a saved count and a saved refill date. Starting loads the
 * record and sets a repeating timer that reports the seconds left; once the date has passed, the
 * count goes back to zero and the next date is set and saved. A request passes the connection
 * check before the video is shown, and a completed video raises the count, pays the Coins and
 * saves.
 */
#include "meta/free_coins/free_coins_ad_controller.h"

#include "engine/prelude.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/dates/countdown.h"
#include "foundation/locator/glim.h"
#include "foundation/save/persistent_variable.h"
#include "foundation/timers/timers_manager.h"
#include "meta/ads/placement_keys.h"
#include "meta/menus/no_internet_ui.h"
#include "monetization/ads/tool_ads_manager.h"
#include "shell/currency/currency_manager.h"

namespace {

using engine::DateTime;
using Puddlewhisk::TimerManager::TimersManager;

const PersistentVariable<std::optional<FreeCoinsSaveData>> kSaved("95ff026a-0f4a-444a-a95a-b42f9611f4e0",
                                                                  "ADS", "FreeCoinsAD");

}  // namespace

void FreeCoinsADController::Describe(engine::Type<FreeCoinsADController>& type) {
  type.Field("_FreeCoinsData", &FreeCoinsADController::freeCoinsData_)
      .Operation("WatchFreeCoinsAD", &FreeCoinsADController::WatchFreeCoinsAD)
      .Operation("OnFinishTutorial", &FreeCoinsADController::OnFinishTutorial);
}

void FreeCoinsADController::OnStart() {
  LoadData();
  StartTimer();
}

void FreeCoinsADController::OnAppPause(bool paused) {
  // A phone may end a paused app without telling it to quit, so the record is written here too.
  if (paused) SaveData();
}

void FreeCoinsADController::LoadData() {
  savedData_ = kSaved.Value();
  if (!savedData_) {
    // A first run takes the present moment as its refill date, so it is due for a proper date
    // almost at once.
    savedData_ = FreeCoinsSaveData{0, DateTime::Now().ToString()};
    SaveData();
  }
  ReportBatch();
}

void FreeCoinsADController::SaveData() {
  if (savedData_) kSaved.SetValue(savedData_);
}

void FreeCoinsADController::StartTimer() {
  // A date that cannot be read is long past.
  adTimer_ = DateTime::TryParse(SavedData().dateToRefreshAds).value_or(DateTime::MinValue());
  // ResetAds sets a date that lies ahead and calls StartTimer again, and that second call sets the
  // timer.
  if (TimerUtils::TimeHasPassed(adTimer_)) return ResetAds();
  UpdateTimer();
  TimersManager::SetLoopableTimer(this, Countdown::kTickSeconds, {this, &FreeCoinsADController::UpdateTimer});
}

void FreeCoinsADController::UpdateTimer() {
  if (TimerUtils::TimeHasPassed(adTimer_)) {
    // Clearing must come before ResetAds, which sets a new timer for the same callback; the other
    // way round, the new one would be stopped. The event below then reports the new date.
    TimersManager::ClearTimer({this, &FreeCoinsADController::UpdateTimer});
    ResetAds();
  }
  OnTimerUpdated.Invoke(Countdown::WholeSecondsUntil(adTimer_));
}

double FreeCoinsADController::RemainingTime() const { return Countdown::SecondsUntil(adTimer_); }

void FreeCoinsADController::ResetAds() {
  savedData_ = FreeCoinsSaveData{0, NextRefill().ToString()};
  ReportBatch();
  SaveData();
  StartTimer();
}

// It must lie ahead on the game clock, or the refill would follow itself without end.
DateTime FreeCoinsADController::NextRefill() const {
  const DateTime now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  const DateTime evening = now.Date().AddHours(freeCoinsData_->HourPMToRefreh());
  // With refills at 6 and 18, 10:30 gives 18:00 today and 20:00 gives 6:00 tomorrow. At exactly
  // 18:00 the evening no longer counts, so the date still lies ahead.
  const bool isDaytime = float(now.Hour()) >= freeCoinsData_->TimeToRefreshAds() && now < evening;
  return isDaytime ? evening : now.Date().AddDays(1).AddHours(freeCoinsData_->TimeToRefreshAds());
}

void FreeCoinsADController::WatchFreeCoinsAD(bool isFromGemStore) {
  isFromGemStore_ = isFromGemStore;
  NoInternetUI::RequireConnection({this, &FreeCoinsADController::ShowVideo});
}

void FreeCoinsADController::ShowVideo() {
  Glim::Ads()->ShowVideoAd({this, &FreeCoinsADController::OnADFinished}, PlacementKeys::CoinsInStoreAd);
}

void FreeCoinsADController::OnADFinished(const PlacementReward&, bool completed) {
  // A video that was broken off neither pays nor uses up a place in the batch.
  if (!completed) return;
  ++savedData_.value().remainingAds;
  ReportBatch();
  VantorFramework::CurrencyManager::Instance()->AddCurrency(GetCoinsToGive(),
                                                            VantorFramework::CurrencyType::Coins);
  SaveData();
}
