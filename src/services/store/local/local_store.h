#pragma once

#include "services/store/local/purchase_ledger.h"
#include "services/store/store.h"

namespace services {

class ServiceScreen;

/// Sells what "Store/ProductCatalog" lists, at its list prices, on a sheet which says that no money moves.
/// Nothing can be bought while the network is not reachable.
class LocalStore : public Store, public IStoreExtensions {
 public:
  /// Gives the text of a localization key.
  using Translate = std::string (*)(std::string_view key);

  static constexpr int kSubscriptionDays = 30;

  // While one is set, that kind of request fails with it.
  std::optional<InitializationFailureReason> initFailure;
  std::optional<PurchaseFailureDescription> purchaseFailure;
  /// When set, it is what every subscription reads as.
  std::optional<SubscriptionInfo> subscription;

  explicit LocalStore(Translate translate) : translate_(translate) {}

  void SetListener(engine::Ref<IStoreListener> listener) override { listener_ = listener; }
  void Initialize(const std::vector<ProductDefinition>& definitions) override;
  void FetchAdditionalProducts(const std::vector<ProductDefinition>& definitions,
                               engine::Callback<> onSuccess, FetchFailed onFailure) override;
  const std::vector<Product>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const Product& product) override;
  SubscriptionInfo ReadSubscription(const Product& product,
                                    const std::optional<std::string>& introductoryPrice) const override;
  std::map<std::string, std::string> IntroductoryPrices() const override { return {}; }
  void RestoreTransactions(engine::Callback<bool> done) override;

  /// Takes the payment without a sheet, as when it was made outside the game.
  void Charge(const std::string& id);

 private:
  void OnFetched();
  void List(const ProductDefinition& definition);
  std::optional<PurchaseFailureDescription> Obstacle(const Product& product) const;
  void OpenSheet(const Product& product);
  void Fail(const Product& product, const PurchaseFailureDescription& description);
  void Deliver(const Transaction& transaction);
  /// Puts the receipt of the product's latest transaction on it, or none.
  void UpdateReceipts();
  const Transaction* Latest(const std::string& productId) const;

  Translate translate_;
  engine::Ref<IStoreListener> listener_;
  std::vector<Product> products_;
  PurchaseLedger ledger_;
  engine::Ref<ServiceScreen> sheet_;
};

}  // namespace services
