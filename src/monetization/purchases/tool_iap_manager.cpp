/*
 * Lets the game buy by IAP_Product and hear the outcome through callbacks, while a
 * GlimStoreManager deals with the store. Init sets the id prefix, passes on the catalogue and
 * subscribes to the manager's two events. PurchaseProduct files the callbacks under the product's
 * id, and the event that answers takes them out again. Until Init has found the manager, queries
 * give a placeholder, an empty text or false.
 */
#include "monetization/purchases/tool_iap_manager.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "monetization/purchases/glim_store_manager.h"
#include "monetization/purchases/subscriptions.h"

namespace {

using services::Product;
using services::PurchaseFailureDescription;

// coinbundle1 becomes the application's identifier, a dot and "coinbundle1". The enum names must
// therefore match the keys of the catalogue.
std::string IdOf(IAP_Product product) { return ToolIAPManager::PRODUCTS_PREFIX + engine::EnumName(product); }

std::vector<StoreProductItem> CatalogueOf(const StringProductType& products) {
  std::vector<StoreProductItem> items;
  for (const auto& [key, type] : products) {
    // The size before the push is the index of the current entry: 0 for the first, 1 for the
    // second. The extra data becomes the item's initializable flag.
    items.push_back({ToolIAPManager::PRODUCTS_PREFIX + key, type, products.GetExtraData(int(items.size()))});
  }
  return items;
}

}  // namespace

void ToolIAPManager::Describe(engine::Type<ToolIAPManager>& type) {
  type.Field("_iapProducts", &ToolIAPManager::iapProducts_)
      .Operation("RestorePurchasesOniOS", &ToolIAPManager::RestorePurchasesOniOS);
}

void ToolIAPManager::Init() {
  // Must come before CatalogueOf, which builds the ids from it.
  PRODUCTS_PREFIX = engine::Application::Identifier() + ".";
  if (storeManager_) return;
  storeManager_ = GetComponent<GlimStoreManager>();
  if (!storeManager_) return LogMissingStore();
  storeManager_->Initialize(CatalogueOf(iapProducts_));
  Subscribe();
}

void ToolIAPManager::Subscribe() {
  if (!storeManager_) return;
  // Keeps a repeated Subscribe from leaving two listeners, which would handle each purchase twice.
  Unsubscribe();
  storeManager_->successCall.Add(this, &ToolIAPManager::OnPurchaseCompleted);
  storeManager_->failCall.Add(this, &ToolIAPManager::OnPurchaseFailed);
}

void ToolIAPManager::Unsubscribe() {
  if (!storeManager_) return;
  storeManager_->successCall.RemoveAllOf(this);
  storeManager_->failCall.RemoveAllOf(this);
}

void ToolIAPManager::LogMissingStore() const {
  engine::LogError("There is no GlimStoreManager attached to {}", Name());
}

bool ToolIAPManager::IsInitialized() const { return storeManager_ && storeManager_->IsInitialized(); }

std::string ToolIAPManager::GetProductPrice(IAP_Product product) const {
  return storeManager_ ? storeManager_->GetPriceByID(IdOf(product)) : GlimStoreManager::kNoPrice;
}

std::string ToolIAPManager::GetProductNameById(const std::string& productId) const {
  return storeManager_ ? storeManager_->GetProductNameById(productId) : "";
}

void ToolIAPManager::PurchaseProduct(IAP_Product product, OnSuccessPurchase onSuccess,
                                     OnSuccessPurchase onFailed) {
  if (!storeManager_) return LogMissingStore();
  const std::string id = IdOf(product);
  // Filed before the call below, which may answer at once with a pending consumable or a failure.
  // A second request for the same product replaces the callbacks of the first.
  requests_[id] = {onSuccess, std::move(onFailed)};
  // Read before onSuccess is moved away. A request made without a success callback always counts
  // as waiting; one made with it waits only while the callback still tests true. Otherwise a
  // consumable bought without a callback would be left pending.
  const bool grants = bool(onSuccess);
  storeManager_->BuyProductID(id,
                              [grants, onSuccess = std::move(onSuccess)] { return !grants || onSuccess; });
}

bool ToolIAPManager::NonConsumableHasBeenPurchased(IAP_Product product) const {
  return storeManager_ && storeManager_->NonConsumableHasBeenPurchased(IdOf(product));
}

// Reads the result of the last check, so it can answer before the store is ready.
bool ToolIAPManager::IsSubcribed() const { return engine::Preferences::GetInt(kSubscribedKey) == 1; }

void ToolIAPManager::RestorePurchasesOniOS() {
  if (storeManager_) storeManager_->RestorePurchases();
}

// Removes the request as it returns it, so one purchase cannot answer it twice. A product that
// nobody asked for, such as a restored one, gives an empty Request.
ToolIAPManager::Request ToolIAPManager::TakeRequest(const std::string& productId) {
  const auto entry = requests_.extract(productId);
  return entry ? entry.mapped() : Request{};
}

void ToolIAPManager::OnPurchaseCompleted(const Product* product, const PurchaseFailureDescription*) {
  engine::Log("OnPurchase Success : product {}", product->id);
  TakeRequest(product->id).onSuccessPurchaseCallback(product, nullptr);
}

void ToolIAPManager::OnPurchaseFailed(const Product* product, const PurchaseFailureDescription* description) {
  engine::Log("OnPurchase Failed : product {}failureDescription {}", product ? product->id : "",
              description ? description->ToString() : "");
  // A failure with a product concerns that request alone; without one it ends them all.
  if (product) return TakeRequest(product->id).onFailPurchaseCallback(product, description);
  // The map is emptied before the callbacks run, so one that buys again neither disturbs this loop
  // nor loses its new request.
  for (const auto& [id, request] : std::exchange(requests_, {})) {
    request.onFailPurchaseCallback(nullptr, description);
  }
}
