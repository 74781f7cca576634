#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}
namespace services {
struct Product;
struct PurchaseFailureDescription;
}  // namespace services
class StorePackage;

/// Names one pack and its price, and buys it.
class PowerUpStoreButton : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpStoreButton>& type);

  engine::Ref<engine::Label> PowerUpNameText;
  /// Keeps its authored text until the platform's store is ready.
  engine::Ref<engine::Label> PowerUpPriceText;
  engine::Ref<::StorePackage> StorePackage;
  /// The title is the pack's Coins, not its name.
  bool UsingCoins = false;

  void BuyPowerUp();
  void OnPurchaseComplete(const services::Product* product,
                          const services::PurchaseFailureDescription* purchaseFailureDescription);
  void OnPurchaseFailed(const services::Product* product,
                        const services::PurchaseFailureDescription* purchaseFailureDescription);

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowTitle();
  engine::Routine ShowPrice();
  void Purchase();

  bool hasStarted_ = false;
};
