/*
 * Shows the loading panel around store work and stands in for a store: a dummy purchase blocks the
 * screen, waits on a delayed call, reports to the IAPManager and only then unblocks.
 */
#include "pipkin/template/purchases/iap_wrapper.h"

#include "pipkin/template/messages/system_message.h"
#include "pipkin/template/purchases/iap_manager.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

// On false no panel is up, so the caller has to stop there; on true it owes one UnblockScreen.
bool IAPWrapper::BlockScreen(const std::string& message) {
  if (!IAPManager::IsInitialized()) {
    Monetization::ShowNetworkError();
    return false;
  }
  SystemMessage::ShowLoadingPanel();
  SystemMessage::ChangeLoadingMessage(message);
  return true;
}

void IAPWrapper::UnblockScreen(const std::string& message) {
  SystemMessage::ChangeLoadingMessage(message);
  SystemMessage::HideLoadingPanel();
}

void DummyIAPWrapper::Init(const IAPSettings&) {
  Monetization::LogVerbose(
      "[IAP Manager]: Dummy mode is activated. Configure the module before uploading the game to stores!",
      engine::LogLevel::Warning);
  IAPManager::OnModuleInitialized();
}

void DummyIAPWrapper::BuyProduct(ProductKeyType key) {
  if (!BlockScreen("Payment in progress..")) return;
  // Holds key by value, since BuyProduct has returned by the time this runs.
  const auto complete = [key] {
    Monetization::LogVerbose(
        fmt::format("[IAPManager]: Purchasing - {0} is completed!", engine::EnumName(key)));
    IAPManager::OnPurchaseCompled(key);
    UnblockScreen("Payment complete!");
  };
  Tween::DelayedCall(1, {this, complete}, true);
}

// Only the type comes from the item; the price and the rest are ProductData's defaults.
std::optional<ProductData> DummyIAPWrapper::GetProductData(ProductKeyType key) const {
  const IAPItem* item = IAPManager::GetIAPItem(key);
  return item ? std::optional(ProductData(item->productType)) : std::nullopt;
}

}  // namespace Pipkin
