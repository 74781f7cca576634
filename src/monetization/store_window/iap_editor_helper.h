#pragma once

#include <string>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "monetization/purchases/iap_product.h"
#include "services/store/product.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The product is an empty one after a failure that names none.
using OnPurchaseProccessCompleted = engine::CallList<const services::Product&>;

/// Makes the button beside it sell one product, and shows the price.
class IAP_EditorHelper : public engine::Component {
 public:
  static void Describe(engine::Type<IAP_EditorHelper>& type);

  engine::Ref<engine::Label> costIAP;
  OnPurchaseProccessCompleted OnSuccess;
  OnPurchaseProccessCompleted OnFail;

  IAP_Product Product() const { return product_; }
  void OnTapButton();
  void AddOnSuccess(engine::Callback<const services::Product&> e) { OnSuccess.Add(std::move(e)); }
  void AddOnError(engine::Callback<const services::Product&> e) { OnFail.Add(std::move(e)); }

 protected:
  virtual void SetPrice();
  virtual void OnGlimStoreManagerReady() { IAP_EditorHelper::SetPrice(); }
  std::string Price() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  IAP_Product product_ = IAP_Product::None;
  engine::Ref<engine::Button> button_;
};

/// Puts the price into a localized text as {0}, if the store is ready by the time it is enabled.
class IAPCustomTag_EditorHelper : public IAP_EditorHelper {
 public:
  static void Describe(engine::Type<IAPCustomTag_EditorHelper>& type);

  std::string localizationKey;

 protected:
  void SetPrice() override;
};
