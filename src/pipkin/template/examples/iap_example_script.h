#pragma once

#include "pipkin/template/examples/example_screen.h"
#include "pipkin/template/purchases/iap_settings.h"
#include "services/store/purchase_failure.h"

namespace Pipkin {

/// One product's row on the example screen.
class ItemPanelScript final : public engine::Component {
 public:
  static void Describe(engine::Type<ItemPanelScript>& type);

  engine::Ref<engine::Label> typeText;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::SceneObject> purchasedMark;

  void Init(const IAPItem& item);
  void Buy();

 private:
  ProductKeyType key_ = ProductKeyType::NoAds;
};

/// Lists the catalogue once the store has answered, and logs what comes of each purchase.
class IAPExampleScript final : public ExampleScreen {
 public:
  static void Describe(engine::Type<IAPExampleScript>& type);

  engine::Ref<ItemPanelScript> itemTemplate;
  engine::Ref<engine::Transform> itemsParent;

  void RestorePurchases();

 private:
  void OnStart() override;
  void ListProducts();
  void OnPurchaseComplete(ProductKeyType key);
  void OnPurchaseFailed(ProductKeyType key, services::PurchaseFailureReason reason);
};

}  // namespace Pipkin
