#pragma once

#include "shell/currency/currency_data.h"
#include "shell/managers/game_manager_base.h"

namespace VantorFramework {

/// A credit that waits for its moment, in game seconds.
struct DelayedCurrencyUpdate {
  int amount;
  CurrencyType currencyType;
  double timestamp;
  float delay;
};

/// Credits currencies after a delay, so that they land with their animation, and spends them at once.
class CurrencyManager : public GameManagement::GameManagerBase<CurrencyManager> {
 public:
  static constexpr float ADD_CURRENCY_DEFAULT_DELAY = 0.7F;

  static void Describe(engine::Type<CurrencyManager>& type);

  engine::Ref<CurrencyData> GetCurrencyData();

  /// Credits that are still waiting do not count.
  bool HasEnoughCurrency(int price, CurrencyType currencyType);
  /// False for a negative amount. A pause or the quit ends the wait early, so that the credit is saved.
  bool AddCurrency(int currencyToAdd, CurrencyType currencyType, float delay = ADD_CURRENCY_DEFAULT_DELAY);
  /// False, with an error logged, unless the amount was taken.
  bool SpendCurrency(int currencyToSpend, CurrencyType currencyType);
  /// Ends the wait of every credit, so that a save holds it.
  void ApplyDelayedUpdates();

 protected:
  void SetCurrencyData(engine::Ref<CurrencyData> data) { currencyData_ = data; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void SetupManager() override;

  /// Applies the credits that are due at `now`, newest first.
  void CheckDelayedUpdates(double now);
  void AddDelayedCurrencyUpdate(int amount, CurrencyType type, float delay);
  void AddInstantCurrencyUpdate(int amount, CurrencyType type);

  engine::Ref<CurrencyData> currencyData_;
  std::vector<DelayedCurrencyUpdate> delayedUpdates_;
};

}  // namespace VantorFramework
