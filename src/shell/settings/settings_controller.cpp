/*
 * Keeps three on/off switches in step with the save. Each is read once when the controller is
 * created; a toggle then flips the member, writes it to the save and raises a static event with
 * the new value. When a save is deserialized, the switches that differ from it are put through the
 * same toggles, so listeners hear of a restored value just as they hear of a tap.
 */
#include "shell/settings/settings_controller.h"

#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "foundation/save/save_manager.h"

namespace {

// The event comes last, so a listener that reads the member or the save already finds the new
// value there.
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

// The last argument is the answer for a key that has not been saved yet, so a new player starts
// with it on.
bool SettingsController::IsSavedOn(const char* key) {
  return SaveManager::GetPersistentVariable(SettingsKey, key, true);
}

void SettingsController::OnCreate() {
  // A second controller leaves here, before it reads or subscribes to anything, so it does not
  // follow the save.
  if (!engine::ClaimInstance(Instance, *this)) return;
  musicEnabled_ = IsSavedOn(MusicKey);
  sfxEnabled_ = IsSavedOn(SfxKey);
  hapticsEnabled_ = IsSavedOn(HapticsKey);
  SaveManager::OnDeserializeSave().Add(this, &SettingsController::FollowSave);
}

void SettingsController::FollowSave() {
  // The check keeps a switch that already agrees from being flipped away from the save. With the
  // member true and false saved, the toggle makes it false, writes false back and sends false.
  if (musicEnabled_ != IsSavedOn(MusicKey)) ToggleMusic();
  if (sfxEnabled_ != IsSavedOn(SfxKey)) ToggleSfx();
  if (hapticsEnabled_ != IsSavedOn(HapticsKey)) ToggleHaptics();
}

void SettingsController::ToggleMusic() { Toggle(musicEnabled_, MusicKey, OnMusicToggled); }

void SettingsController::ToggleSfx() { Toggle(sfxEnabled_, SfxKey, OnSfxToggled); }

void SettingsController::ToggleHaptics() { Toggle(hapticsEnabled_, HapticsKey, OnHapticsToggled); }
