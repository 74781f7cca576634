#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class NStoreControllerBase;
class NStoreItemBase;

/// The view of one slot of a rotating shop.
class NItemStoreControllerBase : public engine::Component {
 public:
  const std::shared_ptr<NStoreItemBase>& Model() const { return model; }

  virtual void Setup(std::shared_ptr<NStoreItemBase> data, engine::Ref<NStoreControllerBase> store);

 protected:
  std::shared_ptr<NStoreItemBase> model;
  engine::Ref<NStoreControllerBase> controller;
};

/// Shows the item and what the store charges for it, or "Sold".
class NItemStoreController : public NItemStoreControllerBase {
 public:
  static void Describe(engine::Type<NItemStoreController>& type);

  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Label> price;
  engine::Ref<engine::Button> buyButton;

  void Setup(std::shared_ptr<NStoreItemBase> data, engine::Ref<NStoreControllerBase> store) override;
  /// Buys one, and marks the slot if that succeeds. A price that has changed since it was shown is not
  /// charged, but shown.
  virtual void OnBuy();

 private:
  std::string PriceText() const;
  void ShowSold();
};
