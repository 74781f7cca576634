#pragma once

#include "pipkin/template/purchases/iap_wrapper.h"
#include "services/store/store.h"

namespace Pipkin {

/// Buys in the platform's store, whose one listener it becomes.
class MotorIAPWrapper final : public IAPWrapper, public services::IStoreListener {
 public:
  /// Null before the store has answered, and for a product that it does not sell. Use it at once.
  static const services::Product* FindProduct(ProductKeyType key);

  void Init(const IAPSettings& settings) override;
  void RestorePurchases() override;
  void BuyProduct(ProductKeyType key) override;
  std::optional<ProductData> GetProductData(ProductKeyType key) const override;
  bool IsSubscribed(ProductKeyType key) const override;

  void OnInitialized(services::Store& controller, services::IStoreExtensions& extensions) override;
  void OnInitializeFailed(services::InitializationFailureReason reason, const std::string& message) override;
  services::PurchaseProcessingResult ProcessPurchase(const services::Product* product) override;
  void OnPurchaseFailed(const services::Product& product,
                        const services::PurchaseFailureDescription& description) override;

 private:
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<services::Store> controller_;
  static inline engine::Ref<services::IStoreExtensions> extensions_;
};

}  // namespace Pipkin
