#pragma once

#include <string>
#include <vector>

#include "economy/prices/n_currency.h"
#include "economy/prices/n_economy_modifier.h"

class NStoreObject;

/// An entry of the trading catalogue: what products and services share.
class GenericObject : public engine::Object {
 public:
  static void Describe(engine::Type<GenericObject>& type);

  bool available = true;
  Prices costAmmounts{0};
  /// Whether it is priced in the catalogue's currencies, instead of `costCurrencies`.
  bool defaultCurrency = true;
  std::vector<NCurrency> costCurrencies{NCurrency()};
  std::vector<NEconomyModifier> modifiers;
  // Keys of the flowcharts' string table.
  std::string nameKey;
  std::string descriptionKey;
  // Of older catalogues; nothing reads them.
  int oldCostAmmount = 0;
  std::string oldCurrency;

  const std::vector<NCurrency>& Currencies() const;
  /// The player's balances.
  Prices CurrencyValues() const;
  void SetCurrencyValues(const Prices& balances) const;
  /// Adds `amounts` that many times to the balances. Throws, changing nothing, when an amount is missing.
  void AddToCurrencyValues(const Prices& amounts, double times) const;

  // The first cost and the first of its own currencies.
  int costAmmount() const;
  void SetCostAmmount(int cost) { costAmmounts.at(0) = cost; }
  const std::string& currency() const { return costCurrencies.at(0).GetGuidString(); }
  void SetCurrency(std::string_view variable);
  virtual void InitilizeCurrencies(const NCurrency::Variable* currencyVar);

  /// The last position in `costCurrencies` of that currency, item or variable; -1 for none.
  template <class Currency>
  int findCostCurrency(const Currency& wanted) const {
    return NCurrency(wanted).LastIndexIn(costCurrencies);
  }

  // Of its own modifiers that apply, the last decides the price, but the first decides the availability.
  int EvaluateModifiers(engine::DateTime date) const { return LastApplying(modifiers, date); }
  const NEconomyModifier* GetModifier(engine::DateTime date) const {
    return FindLastApplying(modifiers, date);
  }
  bool isAvailable(engine::DateTime date) const;
  Prices GetPurchasePrices(engine::DateTime date) const;
  /// Obsolete: only the first currency's.
  int GetPurchasePrice(engine::DateTime date) const;

  Prices GetPurchasePrices(const NStoreObject& store, engine::DateTime date) const;
  bool TryBuy(NStoreObject& fromStore, int quantity);
};
