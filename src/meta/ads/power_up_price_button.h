#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// The badge of a power-up's button: how many the player holds, else its price, else the mark of a video.
class PowerUpPriceButton : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpPriceButton>& type);

  /// In Coins.
  int Price() const { return price_; }
  void SetPrice(int price);
  /// Shows one badge, for the Coins that the player has at this moment; none unless `enabled`.
  void EnableContainers(bool enabled, int amount);

 private:
  engine::Ref<engine::SceneObject> priceContainer_;
  engine::Ref<engine::SceneObject> adContainer_;
  engine::Ref<engine::SceneObject> amountContainer_;
  engine::Ref<engine::Label> coinsPriceText_;
  int price_ = 0;
};
