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
  if (wrapper_) return engine::LogError("[IAP Manager]: Module is already initialized!");
  settings_ = monetizationSettings->iapSettings;
  for (const IAPItem& item : settings_->storeItems) {
    if (productsTypeToProductLink_.try_emplace(item.productKeyType, item).second) continue;
    engine::LogError("[IAP Manager]: Product with the type {0} has duplicates in the list!",
                     engine::EnumName(item.productKeyType));
  }
  wrapper_ = std::move(wrapper);
  wrapper_->Init(*settings_);
}

void IAPManager::UnloadStatic() {
  productsTypeToProductLink_.clear();
  isInitialized_ = false;
  wrapper_ = nullptr;
  settings_ = nullptr;
  OnPurchaseModuleInitted.Clear();
  OnPurchaseComplete.Clear();
  OnPurchaseFailded.Clear();
}

std::unique_ptr<IAPWrapper> IAPManager::GetPlatformWrapper() { return std::make_unique<MotorIAPWrapper>(); }

void IAPManager::OnModuleInitialized() {
  isInitialized_ = true;
  OnPurchaseModuleInitted.Invoke();
  Monetization::LogVerbose("[IAPManager]: Module is initialized!");
}

void IAPManager::SubscribeOnPurchaseModuleInitted(SimpleCallback callback) {
  isInitialized_ ? callback() : OnPurchaseModuleInitted.Add(std::move(callback));
}

void IAPManager::BuyProduct(ProductKeyType key) {
  if (!Monetization::IsActive()) return Monetization::WarnDisabled();
  if (!isInitialized_) return engine::LogWarning("[IAP Manager]: The module is not initialized!");
  wrapper_->BuyProduct(key);
}

void IAPManager::RestorePurchases() {
  if (IsReady()) wrapper_->RestorePurchases();
}

std::optional<ProductData> IAPManager::GetProductData(ProductKeyType key) {
  if (!IsReady()) return ProductData();
  auto product = wrapper_->GetProductData(key);
  if (!product) WarnNotFound(key);
  return product;
}

std::string IAPManager::GetProductLocalPriceString(ProductKeyType key) {
  if (const auto product = GetProductData(key)) return product->GetLocalPrice();
  WarnNotFound(key);
  return "";
}

const IAPItem* IAPManager::GetIAPItem(std::string_view productID) {
  for (const auto& [key, item] : productsTypeToProductLink_) {
    if (item.ID() == productID) return &item;
  }
  return nullptr;
}

const IAPItem* IAPManager::GetIAPItem(ProductKeyType key) {
  const auto found = productsTypeToProductLink_.find(key);
  return found == productsTypeToProductLink_.end() ? nullptr : &found->second;
}

const services::Product* IAPManager::GetProduct(ProductKeyType key) {
  return MotorIAPWrapper::FindProduct(key);
}

}  // namespace Pipkin
