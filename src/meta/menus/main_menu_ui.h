#pragma once

#include "shell/currency/currency_type.h"
#include "shell/windows/menu_window.h"

namespace engine {
class Label;
}

/// The window "MainMenu", which lies over the shop. In view mode it makes room for the object store.
class MainMenuUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<MainMenuUI>& type);

  // Shown in normal mode.
  engine::Ref<engine::SceneObject> MainMenuBackground, CurrencyObject;
  // Shown in view mode.
  engine::Ref<engine::SceneObject> ReturnToNormalButton, StarsCurrencyObject;

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  /// Leaves view mode first, as its close button does.
  void OnBackKey() override;
  void SetLocalizedLevel();
  /// Reads the Coins again, whichever currency has changed.
  void UpdateCoinsText(int amount, VantorFramework::CurrencyType type);

  void Play();
  void OpenStore();
  void OpenStoreFromViewMode();
  void SwitchToNormalMode();
  void SwitchToViewMode();
  void OnWorldActivated(bool isActive);

  /// Hides this window and starts the level that the player has come to, behind the wipe.
  static void LeaveForLevel();
  static void SendClickWorldObjectStoreEvent();

 private:
  void OnStart() override;
  void OnScreenCovered();

  engine::Ref<engine::Label> currentLevelText_;
  engine::Ref<engine::Label> coinsText_;
};
