#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "services/store/store.h"

struct StoreProductItem {
  /// The product's id in the store.
  std::string bundle;
  services::ProductType type = services::ProductType::Consumable;
  /// Whether to register it with the store.
  bool initializable = false;
};

/// The game's listener of the platform's store. A consumable that is delivered while no request waits for it
/// stays pending, also over a restart, and goes to the next request for that product.
class GlimStoreManager : public engine::Component, public services::IStoreListener {
 public:
  using GlimStoreEvent = engine::Event<const services::Product*, const services::PurchaseFailureDescription*>;
  /// Whether the one who asked for a product is still there to receive it.
  using IsWaiting = std::function<bool()>;
  using OnStoreReady = engine::Event<>;

  static constexpr char kNoPrice[] = "--";

  static inline OnStoreReady onGlimStoreReady;
  GlimStoreEvent successCall;
  /// A failure without a product ends every request.
  GlimStoreEvent failCall;

  void Initialize(std::vector<StoreProductItem> products);
  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  const std::vector<StoreProductItem>& Products() const { return products_; }

  /// A product that is not on sale is ignored.
  void BuyProductID(
      const std::string& productId, IsWaiting isWaiting = [] { return true; });
  void RestorePurchases();

  std::string GetPriceByID(const std::string& productId) const;
  std::string GetProductNameById(const std::string& productId) const;
  std::string GetProductNameByIndex(int index) const {
    return GetProductNameById(products_.at(index).bundle);
  }
  /// -1 for a product that the catalogue lacks.
  int GetIndexWithID(const services::Product& product) const;
  bool NonConsumableHasBeenPurchased(const std::string& productId) const;

  void FetchAdditionalProducts(const std::vector<StoreProductItem>& productItems,
                               engine::Callback<> onSuccess, services::Store::FetchFailed onFailure);
  bool IsFetching() const { return isFetching_; }

  static bool checkIfProductIsAvailableForSubscriptionManager(const std::string& receipt);

  void OnInitialized(services::Store& controller, services::IStoreExtensions& extensions) override;
  void OnInitializeFailed(services::InitializationFailureReason, const std::string&) override;
  services::PurchaseProcessingResult ProcessPurchase(const services::Product* product) override;
  void OnPurchaseFailed(const services::Product& product,
                        const services::PurchaseFailureDescription& description) override;
  void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason);

 private:
  /// Null also while the store is not initialised.
  const services::Product* Find(const std::string& productId) const;
  /// Ends the request for the product; false when none was waiting.
  bool EndRequest(const std::string& productId);
  bool HandOverPending(const std::string& productId);
  void HandOver(const services::Product& product);
  void Fail(const services::Product& product, const services::PurchaseFailureDescription* description,
            const std::string& why);
  void FailAll();

  // Handles to this world's store, which read as none once it has gone.
  static inline engine::Ref<services::Store> m_StoreController;
  static inline engine::Ref<services::IStoreExtensions> m_StoreExtensionProvider;
  // Each world's store starts anew, with nothing under way.
  static inline engine::PerWorld<bool> isInitializing;
  static inline engine::PerWorld<std::vector<services::Product>> pending;

  std::vector<StoreProductItem> products_;
  /// The purchases under way, by product id.
  std::map<std::string, IsWaiting> requests_;
  bool isFetching_ = false;
};
