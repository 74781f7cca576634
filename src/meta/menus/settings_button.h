#pragma once

#include "engine/scene/component.h"

enum class SettingButtonType { Music, Sfx, Haptics };

/// Flips one of the player's three switches, and shows how it stands.
class SettingsButton : public engine::Component {
 public:
  static void Describe(engine::Type<SettingsButton>& type);

  void Init() { UpdateBackground(); }
  /// Nothing happens where there is no settings controller.
  void UpdateBackground();

  void ToggleSetting();
  void ToggleMusic();
  void ToggleSfx();
  void ToggleHaptics();

 private:
  SettingButtonType settingType_ = SettingButtonType::Music;
  // Shown while the switch is on, and off.
  engine::Ref<engine::SceneObject> checkBackground_;
  engine::Ref<engine::SceneObject> xBackground_;
};
