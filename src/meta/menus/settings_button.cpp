/*
 * Connects one button to one of three settings, chosen by settingType_. The state is not stored
 * here: it is read from SettingsController at each redraw, and each toggle changes it there and
 * then redraws. Other buttons for the same setting are not told, so their windows refresh them on
 * opening.
 */
#include "meta/menus/settings_button.h"

#include <optional>

#include "shell/settings/settings_controller.h"

namespace {

std::optional<bool> IsOn(const SettingsController& settings, SettingButtonType type) {
  switch (type) {
    case SettingButtonType::Music:
      return settings.MusicEnabled();
    case SettingButtonType::Sfx:
      return settings.SfxEnabled();
    case SettingButtonType::Haptics:
      return settings.HapticsEnabled();
  }
  // Reached just when the value is none of the three enumerators.
  return std::nullopt;
}

}  // namespace

void SettingsButton::Describe(engine::Type<SettingsButton>& type) {
  type.Field("_SettingType", &SettingsButton::settingType_)
      .Field("_CheckBackground", &SettingsButton::checkBackground_)
      .Field("_XBackground", &SettingsButton::xBackground_)
      .Operation("ToggleSetting", &SettingsButton::ToggleSetting);
}

void SettingsButton::UpdateBackground() {
  if (!SettingsController::Instance) return;
  const std::optional<bool> on = IsOn(*SettingsController::Instance, settingType_);
  // An empty optional equals neither true nor false, so an unknown type hides both backgrounds
  // instead of showing a wrong state.
  checkBackground_->SetActive(on == true);
  xBackground_->SetActive(on == false);
}

void SettingsButton::ToggleSetting() {
  switch (settingType_) {
    case SettingButtonType::Music:
      return ToggleMusic();
    case SettingButtonType::Sfx:
      return ToggleSfx();
    case SettingButtonType::Haptics:
      return ToggleHaptics();
  }
}

void SettingsButton::ToggleMusic() {
  SettingsController::Instance->ToggleMusic();
  UpdateBackground();
}

void SettingsButton::ToggleSfx() {
  SettingsController::Instance->ToggleSfx();
  UpdateBackground();
}

void SettingsButton::ToggleHaptics() {
  SettingsController::Instance->ToggleHaptics();
  UpdateBackground();
}
