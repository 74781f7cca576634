/*
 * Maps product keys to store items, passes purchases to a platform wrapper and announces readiness
 * through an event. Init builds the map and starts the wrapper; OnModuleInitialized later opens
 * the way for purchases and product data. The map, wrapper and flag belong to the running world,
 * while the events are static.
 */
#include "pipkin/template/purchases/iap_manager.h"

#include "pipkin/template/purchases/motor_iap_wrapper.h"

namespace Pipkin {

namespace {

void WarnNotFound(ProductKeyType key) {
  engine::LogWarning(
      "[IAP Manager]: Product of type '{0}' was not found in Monetization Settings. Please ensure it is "
      "added to the products list.",
      engine::EnumName(key));
}

}  // namespace

void IAPManager::Init(engine::Ref<MonetizationSettings> monetizationSettings,
                      std::unique_ptr<IAPWrapper> wrapper) {
  // The wrapper marks that Init has run; isInitialized turns true only later, in
  // OnModuleInitialized.
  if (world_->wrapper) return engine::LogError("[IAP Manager]: Module is already initialized!");
  world_->settings = monetizationSettings->iapSettings;
  for (const IAPItem& item : world_->settings->storeItems) {
    // The first item listed under a key wins: a second one with the same key is logged and left
    // out.
    if (world_->productsTypeToProductLink.try_emplace(item.productKeyType, item).second) continue;
    engine::LogError("[IAP Manager]: Product with the type {0} has duplicates in the list!",
                     engine::EnumName(item.productKeyType));
  }
  // Stored before its own Init, so a call back into the manager during that Init already finds it.
  world_->wrapper = std::move(wrapper);
  world_->wrapper->Init(*world_->settings);
}

void IAPManager::UnloadStatic() {
  world_->productsTypeToProductLink.clear();
  world_->isInitialized = false;
  // Dropping the wrapper is what lets Init run again.
  world_->wrapper = nullptr;
  world_->settings = nullptr;
  OnPurchaseModuleInitted.Clear();
  OnPurchaseComplete.Clear();
  OnPurchaseFailded.Clear();
}

std::unique_ptr<IAPWrapper> IAPManager::GetPlatformWrapper() { return std::make_unique<MotorIAPWrapper>(); }

void IAPManager::OnModuleInitialized() {
  // Set before the event, so a listener that asks for product data, as IAPButton::Init does, finds
  // the module initialized.
  world_->isInitialized = true;
  OnPurchaseModuleInitted.Invoke();
  Monetization::LogVerbose("[IAPManager]: Module is initialized!");
}

void IAPManager::SubscribeOnPurchaseModuleInitted(SimpleCallback callback) {
  // A late subscriber is called once and not stored; an early one waits for the event.
  world_->isInitialized ? callback() : OnPurchaseModuleInitted.Add(std::move(callback));
}

void IAPManager::BuyProduct(ProductKeyType key) {
  if (!Monetization::IsActive()) return Monetization::WarnDisabled();
  if (!world_->isInitialized) return engine::LogWarning("[IAP Manager]: The module is not initialized!");
  world_->wrapper->BuyProduct(key);
}

void IAPManager::RestorePurchases() {
  if (IsReady()) world_->wrapper->RestorePurchases();
}

std::optional<ProductData> IAPManager::GetProductData(ProductKeyType key) {
  // An empty product instead of nullopt lets a caller tell "not ready" from "not found".
  if (!IsReady()) return ProductData();
  auto product = world_->wrapper->GetProductData(key);
  if (!product) WarnNotFound(key);
  return product;
}

std::string IAPManager::GetProductLocalPriceString(ProductKeyType key) {
  if (const auto product = GetProductData(key)) return product->GetLocalPrice();
  WarnNotFound(key);
  return "";
}

// Searches by store ID, so it walks the map, which is ordered by key. The result points into that
// map and ends with UnloadStatic.
const IAPItem* IAPManager::GetIAPItem(std::string_view productID) {
  for (const auto& [key, item] : world_->productsTypeToProductLink) {
    if (item.ID() == productID) return &item;
  }
  return nullptr;
}

const IAPItem* IAPManager::GetIAPItem(ProductKeyType key) {
  const auto found = world_->productsTypeToProductLink.find(key);
  return found == world_->productsTypeToProductLink.end() ? nullptr : &found->second;
}

// Asks MotorIAPWrapper directly, whichever wrapper Init was given.
const services::Product* IAPManager::GetProduct(ProductKeyType key) {
  return MotorIAPWrapper::FindProduct(key);
}

}  // namespace Pipkin
