/*
 * Draws a store button from a product's data and sends clicks to IAPManager under the key given to
 * Init. Each redraw picks one of two looks, priced or loading, by whether there is a product.
 */
#include "pipkin/template/purchases/iap_button.h"

#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {

void IAPButton::Describe(engine::Type<IAPButton>& type) {
  type.Field("backImage", &IAPButton::backImage)
      .Field("button", &IAPButton::button)
      .Field("priceText", &IAPButton::priceText)
      .Field("loadingObject", &IAPButton::loadingObject)
      .Field("activeBackSprite", &IAPButton::activeBackSprite)
      .Field("unactiveBackSprite", &IAPButton::unactiveBackSprite);
}

void IAPButton::OnCreate() { button->onClick.Add(this, &IAPButton::OnButtonClicked); }

void IAPButton::Init(ProductKeyType key) {
  key_ = key;
  UpdateState();
}

// Before the module is ready the manager returns a placeholder product, not nullopt, so the button
// then takes the priced look. Call again after that to show the real price.
void IAPButton::UpdateState() { UpdateState(IAPManager::GetProductData(key_)); }

void IAPButton::UpdateState(const std::optional<ProductData>& product) {
  // The loading object and the price are opposites, so they never show together.
  loadingObject->SetActive(!product);
  priceText->GetObject().SetActive(product.has_value());
  backImage->sprite = product ? activeBackSprite : unactiveBackSprite;
  if (product) priceText->text = product->GetLocalPrice();
}

void IAPButton::OnButtonClicked() {
  PlayButtonFeedback();
  IAPManager::BuyProduct(key_);
}

}  // namespace Pipkin
