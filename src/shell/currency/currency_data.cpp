/*
 * Each currency has a stored amount, read from the save store whenever it is asked for, and a
 * shown amount kept in memory. Writing changes the store and raises its event at once. The shown
 * amounts of two currencies then follow through UpdateVisualCurrencies, which has to be called
 * every frame to keep them moving.
 */
#include "shell/currency/currency_data.h"

#include "engine/core/motion.h"
#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "foundation/save/save_manager.h"

namespace VantorFramework {
namespace {

constexpr std::string_view kCollection = "Currencies";

}  // namespace

void CurrencyData::Describe(engine::Type<CurrencyData>& type) {
  type.Field("OnCurrentCurrencyUpdated", &CurrencyData::OnCurrentCurrencyUpdated)
      .Field("OnVisualCurrencyUpdated", &CurrencyData::OnVisualCurrencyUpdated)
      .Field("_defaultCoins", &CurrencyData::defaultCoins_)
      .Field("_defaultGems", &CurrencyData::defaultGems_)
      .Field("_defaultStars", &CurrencyData::defaultStars_);
}

int CurrencyData::Purse::Stored() const {
  // The enumerator's name is the save key, so renaming one would cut it off from the amounts
  // already saved.
  return SaveManager::GetPersistentVariable(kCollection, engine::EnumName(type), fallback);
}

void CurrencyData::LoadData() {
  for (Purse* purse : {&coins_, &gems_, &stars_}) purse->visualValue = purse->visual = purse->Stored();
}

bool CurrencyData::HasEnoughCurrency(int price, CurrencyType currencyType) {
  // A currency that is not held reads as -1 and so fails even a price of 0.
  if (price >= 0) return GetCurrentCurrency(currencyType) >= price;
  engine::LogError("Prices can't be negative");
  return false;
}

int CurrencyData::GetCurrentCurrency(CurrencyType currencyType) {
  const Purse* purse = PurseOf(currencyType);
  return purse ? purse->Stored() : -1;
}

void CurrencyData::SetCurrentCurrency(int currency, CurrencyType currencyType) {
  Purse* purse = PurseOf(currencyType);
  if (!purse) return;
  SaveManager::SetPersistentVariable(kCollection, engine::EnumName(currencyType), std::max(currency, 0));
  // The count towards the new amount sets off from rest, without the speed left from the previous
  // one.
  purse->animVelocity = 0;
  // Reads the amount back, so that listeners get what was stored: after a write of -5 they get 0.
  OnCurrentCurrencyUpdated.Invoke(purse->Stored(), currencyType);
}

void CurrencyData::SetVisualCurrency(int currency, CurrencyType currencyType) {
  if (Purse* purse = PurseOf(currencyType)) purse->visual = currency;
}

void CurrencyData::UpdateVisualCurrencies() {
  Count(coins_);
  Count(gems_);
}

CurrencyData::Purse* CurrencyData::PurseOf(CurrencyType type) {
  for (Purse* purse : {&coins_, &gems_, &stars_}) {
    if (purse->type == type) return purse;
  }
  engine::LogError("CurrencyType not handled");
  return nullptr;
}

void CurrencyData::Count(Purse& purse) {
  const int stored = purse.Stored();
  // The count ends once the rounded amount matches, even if visualValue is still a fraction away.
  if (stored == purse.visual) return;
  // The purse keeps animVelocity between frames, because the smoothing needs the speed it left off
  // with.
  purse.visualValue = engine::SmoothDamp<double>(purse.visualValue, stored, purse.animVelocity,
                                                 CURRENCY_ANIMATION_TIME, engine::Time::DeltaTime());
  const int shown = engine::RoundToInt(purse.visualValue);
  // Listeners hear only of whole steps: from 41.2 to 41.4 the shown amount stays 41 and nothing is
  // raised, while 41.6 raises 42.
  if (std::exchange(purse.visual, shown) != shown) OnVisualCurrencyUpdated.Invoke(shown, purse.type);
}

}  // namespace VantorFramework
