/*
 * Keeps a count of ads watched and a running purchase total in the preferences, and turns each
 * into a position in a table of thresholds.
 */
#include "online/attribution/skan_value_updater.h"

#include <algorithm>

#include "engine/preferences/preferences.h"

namespace {

using engine::Preferences;

constexpr std::string_view kAdsKey = "AdsWatched";
constexpr std::string_view kRevenueKey = "SKANIAPRev";
constexpr std::string_view kMinPriceKey = "MinIAPPrice";

}  // namespace

void SKANValueUpdater::AdWatched() {
  Preferences::SetInt(kAdsKey, Preferences::GetInt(kAdsKey) + 1);
  SendSKAN();
}

void SKANValueUpdater::IAPPurchased(float value) {
  // Revenue is counted in multiples of the lowest price: a purchase of 10 with a minimum of 2 adds
  // 5.
  Preferences::SetFloat(kRevenueKey, Preferences::GetFloat(kRevenueKey) + value / GetMinPrice());
  SendSKAN();
}

void SKANValueUpdater::SetMinPrice(float value) {
  *minIAP = std::min(value, Preferences::GetFloat(kMinPriceKey, kNoPrice));
  Preferences::SetFloat(kMinPriceKey, *minIAP);
}

float SKANValueUpdater::GetMinPrice() {
  // `kNoPrice` also marks a minimum not yet loaded.
  if (*minIAP == kNoPrice) *minIAP = Preferences::GetFloat(kMinPriceKey, kNoPrice);
  return *minIAP;
}

SKANValueUpdater::Positions SKANValueUpdater::SendSKAN() {
  return {GetPosition(float(Preferences::GetInt(kAdsKey)), adsSKANValue),
          GetPosition(Preferences::GetFloat(kRevenueKey), iapsValue)};
}

int SKANValueUpdater::GetPosition(float value, std::span<const int> positionArray) {
  // With thresholds 0, 5 and 10, a value of 7 gives 1. A value below the first gives -1, and one
  // at or past the last gives the last index.
  const auto above =
      std::ranges::find_if(positionArray, [value](int threshold) { return float(threshold) > value; });
  return int(above - positionArray.begin()) - 1;
}
