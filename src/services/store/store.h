#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "services/service.h"
#include "services/store/product.h"
#include "services/store/purchase_failure.h"

namespace services {

class Store;

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// A pending purchase is delivered again at each launch, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A state is none where the store cannot tell.
struct SubscriptionInfo {
  std::string productId;
  std::optional<bool> subscribed;
  std::optional<bool> expired;
  std::optional<bool> freeTrial;
  engine::DateTime expireDate;
};

/// What only Apple's stores offer.
struct IStoreExtensions {
  virtual ~IStoreExtensions() = default;

  /// By store-specific id.
  virtual std::map<std::string, std::string> IntroductoryPrices() const = 0;
  /// Delivers again all that the player owns, then says whether that worked.
  virtual void RestoreTransactions(engine::Callback<bool> done) = 0;
};

struct IStoreListener {
  virtual ~IStoreListener() = default;

  virtual void OnInitialized(Store& controller, IStoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  /// Something was paid for or restored. Null when the store has lost track of what.
  virtual PurchaseProcessingResult ProcessPurchase(const Product* product) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
};

/// The platform's store. It has one listener.
class Store : public Service {
 public:
  using FetchFailed = engine::Callback<InitializationFailureReason, const std::string&>;

  virtual void SetListener(engine::Ref<IStoreListener> listener) = 0;
  virtual void Initialize(const std::vector<ProductDefinition>& definitions) = 0;
  virtual void FetchAdditionalProducts(const std::vector<ProductDefinition>& definitions,
                                       engine::Callback<> onSuccess, FetchFailed onFailure) = 0;

  /// In the order they were defined, with those that the store does not sell.
  virtual const std::vector<Product>& Products() const = 0;
  /// Null when there is none. Use it at once.
  const Product* WithId(std::string_view id) const;

  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
  virtual SubscriptionInfo ReadSubscription(const Product& product,
                                            const std::optional<std::string>& introductoryPrice) const = 0;
};

}  // namespace services
