/*
 * A button bound to one product key, whose look follows the product data it is given.
 */
#pragma once

#include "engine/scene/component.h"
#include "pipkin/template/purchases/iap_settings.h"
#include "pipkin/template/purchases/product_data.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Pipkin {

/// Shows a product's price, and buys it.
class IAPButton final : public engine::Component {
 public:
  static void Describe(engine::Type<IAPButton>& type);

  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::SceneObject> loadingObject;
  engine::Ref<engine::Sprite> activeBackSprite;
  engine::Ref<engine::Sprite> unactiveBackSprite;

  // Sets the key that later redraws and clicks use, and draws at once.
  void Init(ProductKeyType key);
  void UpdateState();
  // Takes the data as given, without asking the manager; nullopt gives the loading look.
  void UpdateState(const std::optional<ProductData>& product);
  void SetDisabledState() { UpdateState(std::nullopt); }
  void OnButtonClicked();

 private:
  void OnCreate() override;

  // Holds NoAds until Init sets another.
  ProductKeyType key_ = ProductKeyType::NoAds;
};

}  // namespace Pipkin
