/*
 * Pays out what an offer promises: currency, an end to forced ads, or a spell of infinite lives.
 * `Init` fills in the icons and texts, and `ApplyReward` hands the gift to the controller or
 * manager concerned. `NoAdsReward` can also take itself out of view, as it listens for the end of
 * forced ads while it is enabled.
 */
#include "pipkin/template/offers/rewards.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/core/time_utils.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/currencies/currency_controller.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/lives/lives_system.h"

namespace Pipkin {

void CurrencyReward::CurrencyData::Describe(engine::Type<CurrencyData>& type) {
  type.Field("currencyType", &CurrencyData::currencyType)
      .Field("amount", &CurrencyData::amount)
      .Field("currencyImage", &CurrencyData::currencyImage)
      .Field("amountText", &CurrencyData::amountText)
      .Field("textFormating", &CurrencyData::textFormating)
      .Field("formatTheNumber", &CurrencyData::formatTheNumber);
}

void CurrencyReward::Describe(engine::Type<CurrencyReward>& type) {
  type.Field("currencies", &CurrencyReward::currencies)
      .Field("spawnCurrencyCloud", &CurrencyReward::spawnCurrencyCloud)
      .Field("currencyCloudType", &CurrencyReward::currencyCloudType)
      .Field("cloudElementsAmount", &CurrencyReward::cloudElementsAmount)
      .Field("currencyCloudSpawnPoint", &CurrencyReward::currencyCloudSpawnPoint)
      .Field("currencyCloudTargetPoint", &CurrencyReward::currencyCloudTargetPoint);
}

void CurrencyReward::Init() {
  for (const CurrencyData& entry : currencies) {
    if (entry.currencyImage)
      entry.currencyImage->sprite = CurrencyController::GetCurrency(entry.currencyType).Icon();
    // Skips the text alone; the icon, if there is one, has been set by now.
    if (!entry.amountText) continue;
    const auto amount =
        entry.formatTheNumber ? CurrencyHelper::Format(entry.amount) : std::to_string(entry.amount);
    // With an amount of 500 and `formatTheNumber` off, "x{0}" gives "x500" and an empty format
    // gives "500".
    entry.amountText->text =
        entry.textFormating.empty() ? amount : engine::Format(entry.textFormating, amount);
  }
}

void CurrencyReward::ApplyReward() {
  // Without a cloud the balance has changed when this returns; with one, `AddAmounts` waits for
  // the cloud's callback.
  if (!spawnCurrencyCloud) return AddAmounts();
  FloatingCloud::SpawnCurrency(engine::EnumName(currencyCloudType), currencyCloudSpawnPoint,
                               currencyCloudTargetPoint, cloudElementsAmount, "",
                               {this, &CurrencyReward::AddAmounts});
}

void CurrencyReward::AddAmounts() {
  // Adds the raw `amount`, whatever the label shows. Two entries of the same currency both count.
  for (const CurrencyData& entry : currencies) CurrencyController::Add(entry.currencyType, entry.amount);
}

void NoAdsReward::Describe(engine::Type<NoAdsReward>& type) {
  type.Field("disableOfferIfNoAdsPurchased", &NoAdsReward::disableOfferIfNoAdsPurchased);
}

void NoAdsReward::OnEnable() { AdsManager::ForcedAdDisabled.Add(this, &NoAdsReward::OnForcedAdDisabled); }
// Ends the listening begun in `OnEnable`, so a disabled reward does not react and enabling it
// again adds no second listener.
void NoAdsReward::OnDisable() { AdsManager::ForcedAdDisabled.RemoveAllOf(this); }

void NoAdsReward::ApplyReward() { AdsManager::DisableForcedAd(); }

// Covers ads that were already off when the offer is checked, while `OnForcedAdDisabled` covers
// those that go off while it is shown. With the field unset, the reward never asks for the offer
// to close.
bool NoAdsReward::CheckDisableState() const {
  return disableOfferIfNoAdsPurchased && !AdsManager::IsForcedAdEnabled();
}

void NoAdsReward::OnForcedAdDisabled() {
  // Hides the object that carries this component.
  if (disableOfferIfNoAdsPurchased) GetObject().SetActive(false);
}

void TimedLivesReward::Describe(engine::Type<TimedLivesReward>& type) {
  type.Field("durationInMinutes", &TimedLivesReward::durationInMinutes)
      .Field("durationText", &TimedLivesReward::durationText)
      .Field("durationFormat", &TimedLivesReward::durationFormat);
}

void TimedLivesReward::Init() {
  // The text is made from minutes, whereas the lives calls below are given seconds.
  if (durationText) durationText->text = TimeUtils::GetFormatedTime(durationInMinutes, durationFormat);
}

// Differs from the next reward only in the system that it calls; a duration of 60 minutes is
// passed to either as 3600.
void LivesReward::ApplyReward() { LivesManager::StartInfiniteLives(Seconds()); }
void LivesInfiniteModeReward::ApplyReward() { LivesSystem::EnableInfiniteMode(Seconds()); }

}  // namespace Pipkin
