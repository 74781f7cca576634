/*
 * Shows the free coins offer and keeps it in step with the FreeCoinsADController. At the start it
 * subscribes to the controller's count and timer events, and then draws the current values once by
 * itself, because an event sent earlier would have been missed. A tap only passes the request on;
 * the label and the button change when the count event comes back.
 */
#include "meta/free_coins/coin_ad_button.h"

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "foundation/dates/countdown.h"
#include "meta/free_coins/free_coins_ad_controller.h"
#include "shell/localization/localization.h"

using Lexiwell::Localization;

void CoinADButton::Describe(engine::Type<CoinADButton>& type) {
  type.Field("_CoinsText", &CoinADButton::coinsText_)
      .Field("_RemainginAdsText", &CoinADButton::remainginAdsText_)
      .Field("_Button", &CoinADButton::button_)
      .Field("groupTexts", &CoinADButton::groupTexts)
      .Field("disableFilter", &CoinADButton::disableFilter)
      .Field("disableTimerText", &CoinADButton::disableTimerText)
      .Field("_FreeCoinsDescription", &CoinADButton::freeCoinsDescription_)
      .Operation("WatchFreeCoinsAD", &CoinADButton::WatchFreeCoinsAD);
}

void CoinADButton::OnEnable() {
  // The controller may not exist yet when this first runs. OnStart fills in the text in that case.
  if (FreeCoinsADController::Instance) SetDescriptionText();
}

void CoinADButton::OnStart() {
  FreeCoinsADController& controller = *FreeCoinsADController::Instance;
  SetDescriptionText();
  FreeCoinsADController::OnRemainingAdsUpdate.Add(this, &CoinADButton::OnRemainingAdsUpdate);
  controller.OnTimerUpdated.Add(this, &CoinADButton::UpdateTimer);
  // Reading the count throws until the controller has loaded its record.
  OnRemainingAdsUpdate(controller.GetRemainingAds(), controller.GetMaxAds());
  UpdateTimer(engine::SaturatingCast<int>(controller.RemainingTime()));
  Localization::Instance()->Localize.Add(this, &CoinADButton::OnLanguageChanged);
}

void CoinADButton::WatchFreeCoinsAD() { FreeCoinsADController::Instance->WatchFreeCoinsAD(false); }

void CoinADButton::SetDescriptionText() {
  const std::string coins = std::to_string(FreeCoinsADController::Instance->GetCoinsToGive());
  // The translation marks the place of the amount with "{x}".
  freeCoinsDescription_->text = engine::Replace(Localization::Get(FreeCoinsDescriptionKey), "{x}", coins);
}

void CoinADButton::OnRemainingAdsUpdate(int watched, int max) {
  // The first number counts up. In a batch of 4, a count of 3 shows "3 / 4" and leaves the button
  // on, while 4 turns it off and shows the filter.
  const bool usedUp = watched >= max;
  button_->interactable = !usedUp;
  remainginAdsText_->text = usedUp ? "Out of ads!" : fmt::format("{0} / {1}", watched, max);
  groupTexts->SetActive(!usedUp);
  disableFilter->SetActive(usedUp);
}

void CoinADButton::UpdateTimer(int seconds) { disableTimerText->text = Countdown::Text(seconds); }
