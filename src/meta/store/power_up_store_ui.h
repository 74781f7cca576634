#pragma once

#include "shell/windows/menu_window.h"

namespace services {
struct Product;
struct PurchaseFailureDescription;
}  // namespace services
class PowerUpInventoryIcon;

/// The window "PowerUpStore": a tab of the navigation bar, or a page with a close button over a level.
class PowerUpStoreUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<PowerUpStoreUI>& type);

  /// Active only while the window can be seen.
  engine::Ref<engine::SceneObject> scrollView;
  engine::Ref<engine::SceneObject> exitButtonGo;
  std::vector<engine::Ref<PowerUpInventoryIcon>> PowerUpIcons;

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  void UpdateIcons();
  void OnPurchaseComplete(const services::Product*, const services::PurchaseFailureDescription*) {
    UpdateIcons();
  }
  /// Back to where the player came from: the level, or else the "Home" tab.
  void Close();
  void OnBackKey() override { Close(); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShowing();
};
