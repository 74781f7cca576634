#pragma once

#include "pipkin/template/purchases/iap_settings.h"
#include "pipkin/template/purchases/product_data.h"

namespace Pipkin {

/// The way to one store. It reports to the `IAPManager`, and blocks the screen while the store is at work.
class IAPWrapper : public engine::Object {
 public:
  virtual void Init(const IAPSettings& settings) = 0;
  virtual void RestorePurchases() = 0;
  virtual void BuyProduct(ProductKeyType key) = 0;
  virtual std::optional<ProductData> GetProductData(ProductKeyType key) const = 0;
  virtual bool IsSubscribed(ProductKeyType key) const = 0;

 protected:
  /// False, with the error toast, while the module is not ready.
  static bool BlockScreen(const std::string& message);
  static void UnblockScreen(const std::string& message);
};

/// Without a store: every purchase succeeds after a second.
class DummyIAPWrapper final : public IAPWrapper {
 public:
  void Init(const IAPSettings& settings) override;
  void RestorePurchases() override {}
  void BuyProduct(ProductKeyType key) override;
  std::optional<ProductData> GetProductData(ProductKeyType key) const override;
  bool IsSubscribed(ProductKeyType) const override { return false; }
};

}  // namespace Pipkin
