#pragma once

#include "shell/currency/currency_type.h"
#include "shell/windows/menu_window.h"

namespace engine {
class Label;
}

/// The window "InGame": the bar above the board.
class InGameUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<InGameUI>& type);

  /// A tutorial level cannot be paused, and has no store.
  void EnablePauseButtons(bool enable);
  void PauseGame();
  void OpenStore();
  /// Pauses; where that is not allowed, it asks whether to quit.
  void OnBackKey() override;

  void OnLevelStart();
  /// Rewrites both counters, whichever currency has changed.
  void UpdateCoinsText(int amount, VantorFramework::CurrencyType type);

 private:
  void OnStart() override;

  engine::Ref<engine::Label> levelText_;
  engine::Ref<engine::Label> coinsText_;
  /// Shows the Stars.
  engine::Ref<engine::Label> blueCoinsText_;
  engine::Ref<engine::SceneObject> pauseButton_;
  engine::Ref<engine::SceneObject> coinsButton_;
  engine::Ref<engine::SceneObject> blueCoinsButton_;
};
