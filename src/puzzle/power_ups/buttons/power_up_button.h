#pragma once

#include "puzzle/power_ups/buttons/power_up_button_base.h"

class PowerUpPriceButton;
struct PlacementReward;

/// The game's power-up button. A use is paid with one that the player holds, else with Coins, else by
/// watching a video.
class VantorCustom_PUUIBehavior : public PowerUpButtonBase {
 public:
  static void Describe(engine::Type<VantorCustom_PUUIBehavior>& type);

  void Init(PUBehavior& behavior) override;
  void ActivateContainers() override;
  void OnButtonClicked() override;

  /// False for an undo with nothing to take back.
  bool CanBeUsed() const { return canBeUsed_; }
  static bool CheckIfCanDoUnDo();

  void OnAdEnded(const PlacementReward& reward, bool completed);
  void OnTileSubmited() { Redraw(); }
  void OnMatchCombined();

 private:
  void ApplyVisuals() override;
  bool LooksUnusable() const override { return !canBeUsed_; }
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
  bool canBeUsed_ = true;
  /// While the connection is probed, so that a second tap asks for no second video.
  bool isProbing_ = false;
};
