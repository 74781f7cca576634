/*
 * Sells the configured items through the platform's store and passes its answers to the
 * IAPManager. Init registers the listener and sends the definitions; OnInitialized then supplies
 * the two handles that the other calls work through. A purchase or restore leaves the loading
 * panel up when it returns, and the store's callback takes it down. Keys and store ids are both
 * matched to items through IAPManager::GetIAPItem.
 */
#include "pipkin/template/purchases/motor_iap_wrapper.h"

#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {

namespace {

const IAPItem* FindItemOrLog(const std::string& id) {
  const IAPItem* item = IAPManager::GetIAPItem(id);
  if (!item) Monetization::LogVerbose("[IAPManager]: Product - " + id + " can't be found!");
  return item;
}

}  // namespace

void MotorIAPWrapper::Init(const IAPSettings& settings) {
  std::vector<services::ProductDefinition> definitions;
  for (const IAPItem& item : settings.storeItems) {
    if (item.ID().empty()) {
      engine::LogWarning("[IAP Manager]: Product {0} does not have configured IDs.",
                         engine::EnumName(item.productKeyType));
    } else {
      definitions.push_back({item.ID(), item.productType});
    }
  }
  auto& store = services::Get<services::Store>();
  // The listener goes in first, so that it is there for whatever answer Initialize brings.
  store.SetListener(this);
  store.Initialize(definitions);
}

void MotorIAPWrapper::OnInitialized(services::Store& controller, services::IStoreExtensions& extensions) {
  controller_ = controller;
  extensions_ = extensions;
  // Comes after both handles are set: code that reacts to it may ask for product data, and
  // FindProduct gives null without controller_.
  IAPManager::OnModuleInitialized();
}

void MotorIAPWrapper::OnInitializeFailed(services::InitializationFailureReason, const std::string& message) {
  Monetization::LogVerbose(message.empty()
                               ? "[IAPManager]: Module initialization is failed!"
                               : fmt::format("[IAPManager]: Module initialization is failed! {0}", message));
}

void MotorIAPWrapper::BuyProduct(ProductKeyType key) {
  if (!BlockScreen("Payment in progress..")) return;
  const IAPItem* item = IAPManager::GetIAPItem(key);
  // With an item the panel stays up until ProcessPurchase or OnPurchaseFailed; without one no
  // purchase is started and no callback would follow, so it is lifted here.
  item ? controller_->InitiatePurchase(item->ID()) : UnblockScreen("Payment failed!");
}

services::PurchaseProcessingResult MotorIAPWrapper::ProcessPurchase(const services::Product* product) {
  const std::string id = product ? product->id : "";
  Monetization::LogVerbose("[IAPManager]: Purchasing - " + id + " is completed!");
  // A null product skips the lookup, but the panel still has to come down.
  if (const IAPItem* item = product ? FindItemOrLog(id) : nullptr)
    IAPManager::OnPurchaseCompled(item->productKeyType);
  UnblockScreen("Payment complete!");
  return services::PurchaseProcessingResult::Complete;
}

void MotorIAPWrapper::OnPurchaseFailed(const services::Product& product,
                                       const services::PurchaseFailureDescription& description) {
  Monetization::LogVerbose("[IAPManager]: Purchasing - " + product.id + " is failed!");
  Monetization::LogVerbose("[IAPManager]: Fail reason - " + description.ToString());
  if (const IAPItem* item = FindItemOrLog(product.id))
    IAPManager::OnPurchaseFailed(item->productKeyType, description.reason);
  UnblockScreen("Payment failed!");
}

void MotorIAPWrapper::RestorePurchases() {
  if (!BlockScreen("Restoring purchased products..")) return;
  // The callback captures nothing, so it does not need this wrapper to be alive when the answer
  // comes.
  extensions_->RestoreTransactions(
      [](bool restored) { UnblockScreen(restored ? "Restoration completed!" : "Restoration failed!"); });
}

const services::Product* MotorIAPWrapper::FindProduct(ProductKeyType key) {
  const IAPItem* item = IAPManager::GetIAPItem(key);
  const services::Product* product = item && controller_ ? controller_->WithId(item->ID()) : nullptr;
  return product && product->availableToPurchase ? product : nullptr;
}

std::optional<ProductData> MotorIAPWrapper::GetProductData(ProductKeyType key) const {
  const services::Product* product = FindProduct(key);
  return product ? std::optional(ProductData(*product)) : std::nullopt;
}

// A found product implies that controller_ was there. No receipt, or a subscription state without
// a value, counts as not subscribed.
bool MotorIAPWrapper::IsSubscribed(ProductKeyType key) const {
  const services::Product* product = FindProduct(key);
  return product && product->HasReceipt() &&
         controller_->ReadSubscription(*product, std::nullopt).subscribed.value_or(false);
}

}  // namespace Pipkin
