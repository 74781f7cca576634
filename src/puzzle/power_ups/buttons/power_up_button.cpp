/*
 * Draws one power-up's count or price and settles how a press is paid for. A press uses a held
 * power-up first, then Coins, and failing both it probes the connection and offers a video. The
 * three ways meet in `Use`, whose result tells whether the power-up acted. The probe and the video
 * answer through callbacks, so that way ends well after the press.
 */
#include "puzzle/power_ups/buttons/power_up_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "foundation/locator/glim.h"
#include "meta/ads/placement_keys.h"
#include "meta/ads/power_up_price_button.h"
#include "monetization/ads/tool_ads_manager.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"
#include "shell/connectivity/internet_manager.h"
#include "shell/currency/currency_manager.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Self = VantorCustom_PUUIBehavior;

namespace {

const char* PlacementOf(PUType type) {
  switch (type) {
    case PUType::Undo:
      return PlacementKeys::ClaimUndoPowerupAd;
    case PUType::Shuffle:
      return PlacementKeys::ClaimShufflePowerupAd;
    case PUType::Hint:
      return PlacementKeys::ClaimHintPowerupAd;
    case PUType::ExtraSlot:
      return PlacementKeys::ClaimExtraSlotPowerupAd;
  }
  // Reached only by a value outside the four cases, since each of them returns.
  return "No placement found";
}

}  // namespace

void VantorCustom_PUUIBehavior::Describe(Type<Self>& type) {
  type.Base<PowerUpButtonBase>()
      .Field("outLineImage", &Self::outLineImage_)
      .Field("DropShadowImage", &Self::dropShadowImage_)
      .Field("linesPattern", &Self::linesPattern_)
      .Field("shadow", &Self::shadow_)
      .Field("buttonBackground", &Self::buttonBackground_)
      .Field("powerUpPriceButton", &Self::powerUpPriceButton_)
      .Field("_CantUsePowerUpObject", &Self::cantUsePowerUpObject_);
}

void VantorCustom_PUUIBehavior::ApplyVisuals() {
  const PUSettings& settings = Settings();
  iconImage_->sprite = settings.icon;
  outLineImage_->sprite = dropShadowImage_->sprite = settings.outline;
  iconImage_->color = dropShadowImage_->color = settings.contrastColor;
  outLineImage_->color = Color::White();
  linesPattern_->color = settings.brightColor;
  shadow_->color = settings.shadowColor;
  buttonBackground_->color = settings.baseColor;
}

void VantorCustom_PUUIBehavior::ActivateContainers() {
  const int count = VantorCustom_PUController::GetPowerUpAmount(Settings().type);
  // Only the text that applies is refreshed: the price with none held, the count otherwise.
  // `EnableContainers` gets the count in both cases.
  if (count <= 0) {
    powerUpPriceButton_->SetPrice(Settings().price);
  } else {
    amountText_->text = std::to_string(count);
  }
  // `Waiting` counts as usable here, so a passing wait does not bring up the "cannot use" object.
  canBeUsed_ = Behavior().Offer() != engine::Readiness::State::Off;
  powerUpPriceButton_->EnableContainers(canBeUsed_, count);
  cantUsePowerUpObject_->SetActive(!canBeUsed_);
}

// Its power-up's word says what its work means for a press: a used extra place is off, in the "cannot use"
// look that `ActivateContainers` gives it, and a hint at work waits, drawn darker. A second look for the busy
// state would flash the "cannot use" one over every wait.
void VantorCustom_PUUIBehavior::RedrawBusyVisuals(bool /*isBusy*/) {}

void VantorCustom_PUUIBehavior::OnButtonClicked() {
  // This is the state last drawn, which may be older than the power-up's present offer. Passing
  // here therefore does not ensure that `Use` succeeds.
  if (PressState() != engine::Readiness::State::Ready) return;
  CurrencyManager& currencies = *CurrencyManager::Instance();
  if (VantorCustom_PUController::GetPowerUpAmount(Settings().type) > 0) {
    Use();
  } else if (currencies.HasEnoughCurrency(Settings().price, CurrencyType::Coins)) {
    // The power-up acts first and the Coins go after: at a price of 100, a use that fails leaves
    // the balance as it was.
    if (Use()) currencies.SpendCurrency(Settings().price, CurrencyType::Coins);
  } else if (!std::exchange(isProbing_, true)) {
    // The exchange sets the flag and yields its former value, so the first press gets here and
    // later ones do nothing until `OfferVideo` clears it.
    InternetManager::Instance()->CheckConnection({this, &Self::OfferVideo});
  }
}

void VantorCustom_PUUIBehavior::OfferVideo(bool connected) {
  // Cleared on both outcomes, so that a press after a failed probe can try again.
  isProbing_ = false;
  if (connected) {
    Glim::Ads()->ShowVideoAd({this, &Self::OnAdEnded}, PlacementOf(Settings().type));
  } else {
    MenuController::Instance()->ShowWindow(WindowIDs::NO_INTERNET_WINDOW_ID, false);
  }
}

void VantorCustom_PUUIBehavior::OnAdEnded(const PlacementReward& /*reward*/, bool completed) {
  if (!completed) return Log("Ad not completed");
  Use();
}

bool VantorCustom_PUUIBehavior::Use() {
  // Sound and bounce follow success only; the result also tells `OnButtonClicked` whether to
  // charge.
  if (!VantorCustom_PUController::UsePowerUp(Settings().type)) return false;
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::UIButton);
  bounce_.Bounce();
  return true;
}
