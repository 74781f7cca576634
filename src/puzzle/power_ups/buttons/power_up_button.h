#pragma once

#include "puzzle/power_ups/buttons/power_up_button_base.h"

class PowerUpPriceButton;
struct PlacementReward;

/// The game's power-up button. A use is paid with one that the player holds, else with Coins, else by
/// watching a video.
class VantorCustom_PUUIBehavior : public PowerUpButtonBase {
 public:
  static void Describe(engine::Type<VantorCustom_PUUIBehavior>& type);

  void ActivateContainers() override;
  void OnButtonClicked() override;

  void OnAdEnded(const PlacementReward& reward, bool completed);

 private:
  void ApplyVisuals() override;
  void RedrawBusyVisuals(bool isBusy) override;

  /// Whether the power-up acted.
  bool Use();
  void OfferVideo(bool connected);

  engine::Ref<engine::Image> outLineImage_;
  engine::Ref<engine::Image> dropShadowImage_;
  engine::Ref<engine::Image> linesPattern_;
  engine::Ref<engine::Image> shadow_;
  engine::Ref<engine::Image> buttonBackground_;
  engine::Ref<PowerUpPriceButton> powerUpPriceButton_;
  engine::Ref<engine::SceneObject> cantUsePowerUpObject_;
  /// Whether its power-up has something to act on: its "cannot use" look is off.
  bool canBeUsed_ = true;
  /// While the connection is probed, so that a second tap asks for no second video.
  bool isProbing_ = false;
};
