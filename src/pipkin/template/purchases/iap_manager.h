#pragma once

#include <map>
#include <memory>

#include "engine/scene/per_world.h"
#include "pipkin/core/simple_callback.h"
#include "pipkin/template/monetization/monetization.h"
#include "pipkin/template/purchases/iap_wrapper.h"
#include "services/store/purchase_failure.h"

namespace Pipkin {

using PurchaseFailureReason = services::PurchaseFailureReason;

/// The template's purchases, by their keys.
class IAPManager {
 public:
  using ProductCallback = engine::Event<ProductKeyType>;
  using ProductFailCallback = engine::Event<ProductKeyType, PurchaseFailureReason>;

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<> OnPurchaseModuleInitted;
  static inline ProductCallback OnPurchaseComplete;
  static inline ProductFailCallback OnPurchaseFailded;

  static void Init(engine::Ref<MonetizationSettings> monetizationSettings,
                   std::unique_ptr<IAPWrapper> wrapper = GetPlatformWrapper());
  static void UnloadStatic();
  static std::unique_ptr<IAPWrapper> GetPlatformWrapper();
  /// Once the store has answered.
  static bool IsInitialized() { return world_->isInitialized; }
  /// Calls back at once when it has.
  static void SubscribeOnPurchaseModuleInitted(SimpleCallback callback);

  static void BuyProduct(ProductKeyType key);
  static void RestorePurchases();
  /// A placeholder until the module is ready; none, with a warning, for a product that is not on sale.
  static std::optional<ProductData> GetProductData(ProductKeyType key);
  static std::string GetProductLocalPriceString(ProductKeyType key);
  static bool IsSubscribed(ProductKeyType key) { return IsReady() && world_->wrapper->IsSubscribed(key); }
  // Null when there is none. Use them at once.
  static const IAPItem* GetIAPItem(std::string_view productID);
  static const IAPItem* GetIAPItem(ProductKeyType key);
  static const services::Product* GetProduct(ProductKeyType key);

  // For the wrappers.
  static void OnModuleInitialized();
  static void OnPurchaseCompled(ProductKeyType key) { OnPurchaseComplete.Invoke(key); }
  static void OnPurchaseFailed(ProductKeyType key, PurchaseFailureReason reason) {
    OnPurchaseFailded.Invoke(key, reason);
  }

 private:
  static bool IsReady() { return Monetization::IsActive() && world_->isInitialized; }

  /// What it keeps of the world that runs.
  struct World {
    std::map<ProductKeyType, IAPItem> productsTypeToProductLink;
    bool isInitialized = false;
    std::unique_ptr<IAPWrapper> wrapper;
    engine::Ref<IAPSettings> settings;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<IAPManager::World> IAPManager::world_;

}  // namespace Pipkin
