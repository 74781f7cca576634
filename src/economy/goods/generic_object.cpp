/*
 * Holds the pricing, availability and balance logic that products and services share. `Currencies`
 * picks the list of currencies in force, and balances and amounts are matched to it by position.
 * Prices and availability come from the entry's own modifiers, unless a store is passed in, which
 * then answers instead.
 */
#include "economy/goods/generic_object.h"

#include "economy/trading/n_store_object.h"
#include "economy/trading/trading_manager.h"
#include "engine/core/rounding.h"
#include "foundation/save/save_manager.h"

using engine::DateTime;

void GenericObject::Describe(engine::Type<GenericObject>& type) {
  using Self = GenericObject;
  type.Field("available", &Self::available)
      .Field("oldCostAmmount", &Self::oldCostAmmount)
      .Field("oldCurrency", &Self::oldCurrency)
      .Field("costAmmounts", &Self::costAmmounts)
      .Field("defaultCurrency", &Self::defaultCurrency)
      .Field("costCurrencies", &Self::costCurrencies)
      .Field("modifiers", &Self::modifiers)
      .Field("nameKey", &Self::nameKey)
      .Field("descriptionKey", &Self::descriptionKey);
}

const std::vector<NCurrency>& GenericObject::Currencies() const {
  return defaultCurrency ? TradingManager::GetDefaultCurrencies() : costCurrencies;
}

Prices GenericObject::CurrencyValues() const {
  Prices balances;
  for (const NCurrency& each : Currencies()) balances.push_back(each.GetValue());
  return balances;
}

void GenericObject::SetCurrencyValues(const Prices& balances) const {
  // Balances beyond the number of currencies throw, after the earlier ones have been set.
  // Currencies beyond the number of balances keep their values.
  for (std::size_t i = 0; i < balances.size(); ++i) Currencies().at(i).SetValue(balances[i]);
}

// The sums are made on a copy and stored at the end, so a missing amount throws before any balance
// changes. Balances of 100 and 5, with amounts 10 and 1 taken 3 times, become 130 and 8.
void GenericObject::AddToCurrencyValues(const Prices& amounts, double times) const {
  Prices balances = CurrencyValues();
  for (std::size_t i = 0; i < balances.size(); ++i) balances[i] += amounts.at(i) * times;
  SetCurrencyValues(balances);
}

int GenericObject::costAmmount() const { return engine::SaturatingCast(costAmmounts.at(0)); }

// Replaces the first of the entry's own currencies, which `Currencies` ignores while
// `defaultCurrency` is set.
void GenericObject::SetCurrency(std::string_view variable) {
  costCurrencies.at(0) = NCurrency(SaveManager::GetPersistentVariableBase(variable));
}

void GenericObject::InitilizeCurrencies(const VariableBase* currencyVar) {
  costCurrencies = {NCurrency(currencyVar)};
}

// The entry's own flag comes first: when it is off, no modifier can turn it on. With none
// applying, the entry is available.
bool GenericObject::isAvailable(DateTime date) const {
  if (!available) return false;
  for (const NEconomyModifier& modifier : modifiers) {
    if (modifier.Evaluate(date)) return modifier.Available();
  }
  return true;
}

Prices GenericObject::GetPurchasePrices(DateTime date) const {
  const NEconomyModifier* modifier = GetModifier(date);
  // The modifier gets the base costs, so modifiers do not add up: if two apply to a cost of 100,
  // the last one starts from 100 as well.
  return modifier ? modifier->GetPrices(costAmmounts) : costAmmounts;
}

int GenericObject::GetPurchasePrice(DateTime date) const {
  return engine::SaturatingCast(GetPurchasePrices(date).at(0));
}

Prices GenericObject::GetPurchasePrices(const NStoreObject& store, DateTime date) const {
  return store.GetPrice(*this, date);
}

bool GenericObject::TryBuy(NStoreObject& fromStore, int quantity) {
  return fromStore.TryBuy(*this, quantity);
}
