#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/call_list.h"
#include "shell/currency/currency_type.h"

namespace VantorFramework {

/// The stored amounts, which live in the save store, and the shown amounts that count towards them.
/// A type that the player does not hold is logged as an error, reads as -1 and is never written.
class CurrencyData : public engine::Asset {
 public:
  static constexpr std::string_view FILE_NAME = "CurrencyData";
  static constexpr float CURRENCY_ANIMATION_TIME = 0.3F;

  static void Describe(engine::Type<CurrencyData>& type);

  /// The new stored amount, after every write.
  engine::CallList<int, CurrencyType> OnCurrentCurrencyUpdated;
  /// The new shown amount of Coins or Gems, at each step of its count.
  engine::CallList<int, CurrencyType> OnVisualCurrencyUpdated;

  int CurrentCoins() const { return coins_.Stored(); }
  int CurrentGems() const { return gems_.Stored(); }
  int CurrentStars() const { return stars_.Stored(); }
  int VisualCoins() const { return coins_.visual; }
  int VisualGems() const { return gems_.visual; }
  int VisualStars() const { return stars_.visual; }

  /// Shows the stored amounts, without counting.
  void LoadData();
  /// There is nothing to do: the save store keeps every write.
  void SaveData() {}

  bool HasEnoughCurrency(int price, CurrencyType currencyType);
  int GetCurrentCurrency(CurrencyType currencyType);
  /// A negative amount is stored as 0.
  void SetCurrentCurrency(int currency, CurrencyType currencyType);
  /// Raises no event, and leaves the count where it is.
  void SetVisualCurrency(int currency, CurrencyType currencyType);

  /// One frame of the count. Stars are not counted.
  void UpdateVisualCurrencies();

 private:
  struct Purse {
    CurrencyType type;
    /// Stands in only while the save store does not define the currency.
    const int& fallback;
    int visual = 0;
    /// `visual` before rounding. A float could not hold every amount.
    double visualValue = -1;
    double animVelocity = 0;

    int Stored() const;
  };

  Purse* PurseOf(CurrencyType type);
  void Count(Purse& purse);

  int defaultCoins_ = 100;
  int defaultGems_ = 15;
  int defaultStars_ = 0;
  Purse coins_{CurrencyType::Coins, defaultCoins_};
  Purse gems_{CurrencyType::Gems, defaultGems_};
  Purse stars_{CurrencyType::Stars, defaultStars_};
};

}  // namespace VantorFramework
