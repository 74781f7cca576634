#pragma once

#include <map>
#include <string>

#include "foundation/collections/serializable_dictionary_with_extra.h"
#include "foundation/locator/glim_tool_manager.h"
#include "monetization/purchases/iap_product.h"
#include "services/store/product.h"
#include "services/store/purchase_failure.h"

class GlimStoreManager;

/// Each product's type by its key. The extra value says whether to register it with the store.
using StringProductType = SerializableDictionaryWithExtra<std::string, services::ProductType, bool>;

/// Where the game asks for purchases: `Glim::IAP()`. Granting what was bought is the caller's job.
class ToolIAPManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  /// A success has a product and no description. A failure may lack either.
  using OnSuccessPurchase =
      engine::Callback<const services::Product*, const services::PurchaseFailureDescription*>;

  static void Describe(engine::Type<ToolIAPManager>& type);

  /// What the id of each product starts with; empty until `Init`.
  /// The application's identifier and a dot, the same for every world; each manager sets it as it starts.
  static inline std::string PRODUCTS_PREFIX;

  void Init() override;
  bool IsInitialized() const;
  const StringProductType& iapProducts() const { return iapProducts_; }

  /// "0.99 USD", or "--" while the store cannot tell.
  std::string GetProductPrice(IAP_Product product) const;
  std::string GetProductNameById(const std::string& productId) const;

  /// One of the two is called, once; neither for a product that is not on sale. A second request for the same
  /// product takes the place of the first. If the owner of `onSuccess` is gone by the time a consumable has
  /// been paid for, the next request for it succeeds without a charge.
  void PurchaseProduct(IAP_Product product, OnSuccessPurchase onSuccess, OnSuccessPurchase onFailed);

  bool NonConsumableHasBeenPurchased(IAP_Product product) const;
  bool IsSubcribed() const;
  void RestorePurchasesOniOS();

 private:
  struct Request {
    OnSuccessPurchase onSuccessPurchaseCallback;
    OnSuccessPurchase onFailPurchaseCallback;
  };

  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

  void Subscribe();
  void Unsubscribe();
  void LogMissingStore() const;
  Request TakeRequest(const std::string& productId);
  void OnPurchaseCompleted(const services::Product* product, const services::PurchaseFailureDescription*);
  void OnPurchaseFailed(const services::Product* product,
                        const services::PurchaseFailureDescription* description);

  engine::Ref<GlimStoreManager> storeManager_;
  StringProductType iapProducts_;
  /// By product id.
  std::map<std::string, Request> requests_;
};
