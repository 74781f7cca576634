/*
 * Gives static access to the currencies of a database asset, and offers a price that can be
 * checked and paid against them. `Init` has to supply the database before amounts are read or
 * changed. The setters differ only in the amount and difference they pass to `Change`, so saving
 * and announcing happen in one place.
 */
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/per_world.h"
#include "pipkin/template/currencies/currency.h"

namespace Pipkin {

// Holds the currencies by value. References and spans handed out by `CurrencyController` point
// into this vector, so resizing it can leave them dangling.
class CurrencyDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Type<CurrencyDatabase>& type) {
    type.Field("currencies", &CurrencyDatabase::currencies);
  }

  std::vector<Currency> currencies;
};

/// Reads and changes the amounts. Each change is saved and announced; a type that the database lacks throws.
class CurrencyController {
 public:
  /// Only the first call counts.
  static void Init(engine::Ref<CurrencyDatabase> database);
  // After this `Init` accepts a database again. The amounts and subscriptions are untouched here,
  // since they live in the `Currency` objects.
  static void UnloadStatic();

  /// They last as long as the database does.
  static std::span<Currency> Currencies();
  static Currency& GetCurrency(CurrencyType type);

  static int Get(CurrencyType type) { return GetCurrency(type).Amount(); }
  // An exact match is enough: 100 held covers 100.
  static bool HasAmount(CurrencyType type, int amount) { return Get(type) >= amount; }
  static void Set(CurrencyType type, int amount) { Change(type, amount, 0); }
  // Listeners get the signed change: with 50 held, adding -20 stores 30 and announces -20.
  static void Add(CurrencyType type, int amount) { Change(type, Get(type) + amount, amount); }
  /// It may go below 0.
  static void Substract(CurrencyType type, int amount) { Add(type, -amount); }

  static void SubscribeGlobalCallback(const CurrencyCallback& callback);
  static void UnsubscribeGlobalCallback(const CurrencyCallback& callback);

 private:
  static void Change(CurrencyType type, int amount, int difference);

  /// What it keeps of the world that runs.
  struct World {
    engine::Ref<CurrencyDatabase> database;
    // Positions in `currencies`, so its order must not change after `Init`.
    std::map<CurrencyType, std::size_t> currenciesLink;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<CurrencyController::World> CurrencyController::world_;

// Stores the type and looks the currency up on each call, so a price can be built before the
// database is there.
class CurrencyPrice {
 public:
  static constexpr std::string_view TEXT_FORMAT = "<sprite name={0}>{1}";

  static void Describe(engine::Type<CurrencyPrice>& type) {
    type.Field("currencyType", &CurrencyPrice::currencyType_).Field("price", &CurrencyPrice::price_);
  }

  CurrencyPrice() = default;
  CurrencyPrice(CurrencyType currencyType, int price) : currencyType_(currencyType), price_(price) {}

  CurrencyType GetCurrencyType() const { return currencyType_; }
  Currency& GetCurrency() const { return CurrencyController::GetCurrency(currencyType_); }
  int Price() const { return price_; }
  std::string FormattedPrice() const { return CurrencyHelper::Format(price_); }
  std::string GetTextWithIcon() const;

  bool EnoughMoneyOnBalance() const { return CurrencyController::HasAmount(currencyType_, price_); }
  // Takes the price without checking the balance: 100 from 30 leaves -70. Ask
  // `EnoughMoneyOnBalance` first.
  void SubstractFromBalance() const { CurrencyController::Substract(currencyType_, price_); }

 private:
  CurrencyType currencyType_ = CurrencyType::Coins;
  int price_ = 0;
};

}  // namespace Pipkin
