/*
 * Shows the store's products as rows and logs purchases. OnStart subscribes to the results and
 * asks to be told when the purchase module is ready, and ListProducts then makes a row for each
 * item in the settings. A row's Buy only starts a purchase, whose outcome comes back through the
 * IAPManager events to the log and to the row's mark.
 */
#include "pipkin/template/examples/iap_example_script.h"

#include "engine/prelude.h"
#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {

using engine::EnumName;

void ItemPanelScript::Describe(engine::Type<ItemPanelScript>& type) {
  type.Field("typeText", &ItemPanelScript::typeText)
      .Field("nameText", &ItemPanelScript::nameText)
      .Field("priceText", &ItemPanelScript::priceText)
      .Field("purchasedMark", &ItemPanelScript::purchasedMark)
      .Operation("Buy", &ItemPanelScript::Buy);
}

void ItemPanelScript::Init(const IAPItem& item) {
  key_ = item.productKeyType;
  typeText->text = EnumName(item.productType);
  nameText->text = EnumName(key_);
  GetObject().SetName(nameText->text);
  const auto product = IAPManager::GetProductData(key_);
  // A product the store doesn't know leaves the price empty and the mark hidden, but the row is
  // still listed.
  priceText->text = product ? product->GetLocalPrice() : "";
  purchasedMark->SetActive(product && product->IsPurchased);
  // A consumable can be bought again, so its row doesn't wait for a purchase to mark.
  if (item.productType == ProductType::Consumable) return;
  IAPManager::OnPurchaseComplete.Add(this, [this](ProductKeyType key) {
    // The event is shared by all products, so each row picks out its own key.
    if (key == key_) purchasedMark->SetActive(true);
  });
}

void ItemPanelScript::Buy() { IAPManager::BuyProduct(key_); }

void IAPExampleScript::Describe(engine::Type<IAPExampleScript>& type) {
  type.Base<ExampleScreen>()
      .Field("itemTemplate", &IAPExampleScript::itemTemplate)
      .Field("itemsParent", &IAPExampleScript::itemsParent)
      .Operation("RestorePurchases", &IAPExampleScript::RestorePurchases);
}

void IAPExampleScript::OnStart() {
  IAPManager::OnPurchaseComplete.Add(this, &IAPExampleScript::OnPurchaseComplete);
  IAPManager::OnPurchaseFailded.Add(this, &IAPExampleScript::OnPurchaseFailed);
  // The rows read their prices once, in Init, so they are made only when product data can be
  // there.
  IAPManager::SubscribeOnPurchaseModuleInitted({this, &IAPExampleScript::ListProducts});
}

void IAPExampleScript::ListProducts() {
  for (const IAPItem& item : Monetization::GetIAPSettings()->storeItems)
    engine::Instantiate(itemTemplate, itemsParent)->Init(item);
}

void IAPExampleScript::RestorePurchases() { IAPManager::RestorePurchases(); }

void IAPExampleScript::OnPurchaseComplete(ProductKeyType key) { Write("Bought " + EnumName(key)); }

void IAPExampleScript::OnPurchaseFailed(ProductKeyType key, PurchaseFailureReason reason) {
  Write(fmt::format("Could not buy {}: {}", EnumName(key), EnumName(reason)));
}

}  // namespace Pipkin
