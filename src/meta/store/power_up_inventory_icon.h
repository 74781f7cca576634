#pragma once

#include "engine/scene/component.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class Label;
}

/// Shows how many of one power-up, or how many Coins, the player holds.
class PowerUpInventoryIcon : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpInventoryIcon>& type);

  engine::Ref<engine::Label> AmountText;
  PUType PowerUpType = PUType::Undo;
  bool Coins = false;

  void SetData();
};
