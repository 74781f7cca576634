#pragma once

#include "engine/scene/component.h"

/// The player's three switches. Each is on until it is toggled, and is saved when it is.
class SettingsController : public engine::Component {
 public:
  static constexpr const char* SettingsKey = "Settings";
  static constexpr const char* MusicKey = "Music";
  static constexpr const char* SfxKey = "SFX";
  static constexpr const char* HapticsKey = "Haptics";

  static void Describe(engine::Type<SettingsController>& type);

  static inline engine::Ref<SettingsController> Instance;

  // Each carries the new value.
  static inline engine::Event<bool> OnMusicToggled;
  static inline engine::Event<bool> OnSfxToggled;
  static inline engine::Event<bool> OnHapticsToggled;

  /// For code that runs before there is a controller.
  static bool IsSavedOn(const char* key);

  bool MusicEnabled() const { return musicEnabled_; }
  bool SfxEnabled() const { return sfxEnabled_; }
  bool HapticsEnabled() const { return hapticsEnabled_; }

  void ToggleMusic();
  void ToggleSfx();
  void ToggleHaptics();

 private:
  void OnCreate() override;
  /// It outlasts the scenes, so a restored save would otherwise pass it by.
  void FollowSave();

  bool musicEnabled_ = true;
  bool sfxEnabled_ = true;
  bool hapticsEnabled_ = true;
};
