/*
 * Links a button to the purchase of one product and writes the product's price on a label. The
 * price is written on enabling and again when the store reports that it is ready. A tap starts the
 * purchase, and its outcome is relayed to OnSuccess or OnFail.
 */
#include "monetization/store_window/iap_editor_helper.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "foundation/locator/glim.h"
#include "monetization/purchases/glim_store_manager.h"
#include "monetization/purchases/tool_iap_manager.h"
#include "shell/localization/localization.h"

void IAP_EditorHelper::Describe(engine::Type<IAP_EditorHelper>& type) {
  type.Field("costIAP", &IAP_EditorHelper::costIAP)
      .Field("product", &IAP_EditorHelper::product_)
      .Field("OnSuccess", &IAP_EditorHelper::OnSuccess)
      .Field("OnFail", &IAP_EditorHelper::OnFail)
      .Operation("OnTapButton", &IAP_EditorHelper::OnTapButton);
}

void IAP_EditorHelper::OnCreate() {
  button_ = GetComponent<engine::Button>();
  // Without a button the price still shows, and OnTapButton can be called as an operation.
  if (button_) button_->onClick.Add(this, &IAP_EditorHelper::OnTapButton);
}

void IAP_EditorHelper::OnEnable() {
  SetPrice();
  GlimStoreManager::onGlimStoreReady.Add(this, &IAP_EditorHelper::OnGlimStoreManagerReady);
}

// Without this, each further enabling would add another handler to the shared list.
void IAP_EditorHelper::OnDisable() { GlimStoreManager::onGlimStoreReady.RemoveAllOf(this); }

std::string IAP_EditorHelper::Price() const { return Glim::IAP()->GetProductPrice(product_); }

void IAP_EditorHelper::SetPrice() { costIAP->text = Price(); }

void IAP_EditorHelper::OnTapButton() {
  // The call list is held by reference, so handlers added while the purchase runs are called too.
  // A null product becomes an empty one, because the handlers take a reference.
  const auto relayTo = [this](const OnPurchaseProccessCompleted& event) {
    return ToolIAPManager::OnSuccessPurchase(this, [&event](const services::Product* product, auto) {
      event.Invoke(product ? *product : services::Product{});
    });
  };
  Glim::IAP()->PurchaseProduct(product_, relayTo(OnSuccess), relayTo(OnFail));
}

void IAPCustomTag_EditorHelper::Describe(engine::Type<IAPCustomTag_EditorHelper>& type) {
  type.Base<IAP_EditorHelper>().Field("localizationKey", &IAPCustomTag_EditorHelper::localizationKey);
}

void IAPCustomTag_EditorHelper::SetPrice() {
  costIAP->text = Lexiwell::Localization::GetFormat(localizationKey, {Price()});
}
