#include "shell/settings/settings_controller.h"

#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "foundation/save/save_manager.h"

namespace {

bool Load(const char* key) {
  return SaveManager::GetPersistentVariable(SettingsController::SettingsKey, key, true);
}

void Toggle(bool& enabled, const char* key, const engine::Event<bool>& toggled) {
  enabled = !enabled;
  SaveManager::SetPersistentVariable(SettingsController::SettingsKey, key, enabled);
  toggled.Invoke(enabled);
}

}  // namespace

void SettingsController::Describe(engine::Type<SettingsController>& type) {
  type.Operation("ToggleMusic", &SettingsController::ToggleMusic)
      .Operation("ToggleSfx", &SettingsController::ToggleSfx)
      .Operation("ToggleHaptics", &SettingsController::ToggleHaptics);
}

void SettingsController::OnCreate() {
  if (!engine::ClaimInstance(Instance, *this)) return;
  musicEnabled_ = Load(MusicKey);
  sfxEnabled_ = Load(SfxKey);
  hapticsEnabled_ = Load(HapticsKey);
}

void SettingsController::ToggleMusic() { Toggle(musicEnabled_, MusicKey, OnMusicToggled); }

void SettingsController::ToggleSfx() { Toggle(sfxEnabled_, SfxKey, OnSfxToggled); }

void SettingsController::ToggleHaptics() { Toggle(hapticsEnabled_, HapticsKey, OnHapticsToggled); }
