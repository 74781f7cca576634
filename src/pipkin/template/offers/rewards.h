/*
 * Rewards that plug into an offer through `Reward`: `Init` shows what is given, `ApplyReward`
 * gives it, and `CheckDisableState` can report that the reward is no longer on offer.
 */
#pragma once

#include <string>
#include <vector>

#include "pipkin/template/currencies/currency.h"
#include "pipkin/template/offers/rewards_holder.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

// Gives all its `currencies` together, either at once or by way of a single cloud.
class CurrencyReward final : public Reward {
 public:
  // One amount of one currency, with the widgets that show it. The amount is given even when there
  // is no widget for it.
  struct CurrencyData {
    static void Describe(engine::Type<CurrencyData>& type);

    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
    /// Either may be none.
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Label> amountText;
    /// "{0}" stands for the amount.
    std::string textFormating;
    // When set, the number goes through `CurrencyHelper::Format` first; otherwise 1500 reads
    // "1500".
    bool formatTheNumber = false;
  };

  static void Describe(engine::Type<CurrencyReward>& type);

  std::vector<CurrencyData> currencies;
  /// The amounts are then added when the cloud arrives.
  bool spawnCurrencyCloud = false;
  // Names the cloud to spawn and has no say in what is added, which `currencies` alone decides.
  CurrencyType currencyCloudType = CurrencyType::Coins;
  // A count of flying pieces, not a sum of money: ten of them can stand for 500 coins.
  int cloudElementsAmount = 10;
  engine::Ref<engine::RectTransform> currencyCloudSpawnPoint;
  engine::Ref<engine::RectTransform> currencyCloudTargetPoint;

  void Init() override;
  void ApplyReward() override;

 private:
  // Has a method of its own because it serves both as a direct call and as the cloud's callback.
  void AddAmounts();
};

class NoAdsReward final : public Reward {
 public:
  static void Describe(engine::Type<NoAdsReward>& type);

  // Leave it off where the offer should stay open after forced ads have ended.
  bool disableOfferIfNoAdsPurchased = false;

  void ApplyReward() override;
  bool CheckDisableState() const override;
  void OnForcedAdDisabled();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Infinite lives for a while.
class TimedLivesReward : public Reward {
 public:
  static void Describe(engine::Type<TimedLivesReward>& type);

  // Fractions count: 0.5 gives 30 seconds.
  float durationInMinutes = 60;
  /// May be none.
  engine::Ref<engine::Label> durationText;
  std::string durationFormat = "{hh}hrs";

  void Init() override;

 protected:
  float Seconds() const { return durationInMinutes * 60; }
};

/// From the `LivesManager`.
class LivesReward final : public TimedLivesReward {
 public:
  void ApplyReward() override;
};

/// From the `LivesSystem`.
class LivesInfiniteModeReward final : public TimedLivesReward {
 public:
  void ApplyReward() override;
};

}  // namespace Pipkin
