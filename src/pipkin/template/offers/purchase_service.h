#pragma once

#include "pipkin/core/simple_callback.h"

namespace Pipkin {

enum class ProductKeyType { NoAds, StarterPack, GoldSmall, GoldMedium, GoldBig, PUPack };
enum class ProductType { Consumable, NonConsumable, Subscription };

/// What offers need of the purchase module, which calls `MarkAsReady` once the store has answered.
class PurchaseService : public engine::Object {
 public:
  /// For the module to raise.
  static inline engine::Event<ProductKeyType> OnPurchaseComplete;

  /// None until it is ready.
  static engine::Ref<PurchaseService> Current() { return current_; }
  /// Calls back at once when it is.
  static void SubscribeOnPurchaseModuleInitted(SimpleCallback callback) {
    current_ ? callback() : onPurchaseModuleInitted_.Add(std::move(callback));
  }

  virtual ProductType TypeOf(ProductKeyType key) const = 0;
  /// Whether the store holds a receipt for it.
  virtual bool IsPurchased(ProductKeyType key) const = 0;

 protected:
  void MarkAsReady() {
    current_ = this;
    std::exchange(onPurchaseModuleInitted_, {}).Invoke();
  }

 private:
  static inline engine::Ref<PurchaseService> current_;
  static inline engine::Event<> onPurchaseModuleInitted_;
};

/// The purchase module's button, which shows a product's price and buys it.
class IPurchaseButton {
 public:
  virtual ~IPurchaseButton() = default;

  virtual void Init(ProductKeyType key) = 0;
  virtual void UpdateState() = 0;
};

}  // namespace Pipkin
