/*
 * Shows and switches the on/off rows for audio and haptics. A click sets the audio volume or the
 * haptic state, and the VolumeChanged and StateChanged events lead back to ShowState, which swaps
 * the sprite. Rows listen only while enabled and read the current state on each OnEnable, so they
 * catch up on changes made in between. Selection is separate: a highlight image that fades in.
 */
#include "pipkin/template/settings/settings_toggles.h"

#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/core/collections.h"
#include "pipkin/core/color_extensions.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/haptics/haptic.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {

namespace {

constexpr float kSelectionAlpha = 0.2F;
constexpr float kSelectionFadeSeconds = 0.2F;

}  // namespace

void SettingsToggleButton::Describe(engine::Type<SettingsToggleButton>& type) {
  type.Field("imageRef", &SettingsToggleButton::imageRef)
      .Field("selectionImage", &SettingsToggleButton::selectionImage)
      .Field("activeSprite", &SettingsToggleButton::activeSprite)
      .Field("disableSprite", &SettingsToggleButton::disableSprite);
}

void SettingsToggleButton::Select() {
  SettingsButtonBase::Select();
  ResetSelectionImage();
  selectionFadeCase_ = DOFade(selectionImage, kSelectionAlpha, kSelectionFadeSeconds);
}

void SettingsToggleButton::Deselect() {
  SettingsButtonBase::Deselect();
  ResetSelectionImage();
}

void SettingsToggleButton::ResetSelectionImage() {
  // A fade still running would go on writing the alpha after it is set to 0 below.
  KillActive(selectionFadeCase_);
  selectionImage->GetObject().SetActive(IsSelected());
  SetAlpha(*selectionImage, 0);
}

void SettingsToggleButton::Redraw() { imageRef->sprite = isActive_ ? activeSprite : disableSprite; }

// Changes only the row, so a change listener can call it without raising another change.
void SettingsToggleButton::ShowState(bool active) {
  isActive_ = active;
  Redraw();
}

void SettingsSoundToggleButton::Describe(engine::Type<SettingsSoundToggleButton>& description) {
  description.Base<SettingsToggleButton>()
      .Field("universal", &SettingsSoundToggleButton::universal)
      .Field("type", &SettingsSoundToggleButton::type);
}

void SettingsSoundToggleButton::Init() {
  availableAudioTypes_ = universal ? EnumUtils::GetEnumArray<AudioType>() : std::vector{type};
}

void SettingsSoundToggleButton::OnEnable() {
  ShowState(GetState());
  AudioController::VolumeChanged.Add(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnDisable() { AudioController::VolumeChanged.RemoveAllOf(this); }

void SettingsSoundToggleButton::OnClick() {
  isActive_ = !isActive_;
  SetState(isActive_);
  AudioController::PlaySound(&AudioClips::buttonSound);
}

// A universal row is on only if every type is: with Music on and another type off it shows off,
// and a click turns all of them on. An empty list would read as on, so Init has to come first.
bool SettingsSoundToggleButton::GetState() const {
  return std::ranges::all_of(availableAudioTypes_, &AudioController::IsAudioTypeActive);
}

void SettingsSoundToggleButton::SetState(bool state) {
  // The parameter is a copy, so a VolumeChanged that resets isActive_ halfway does not alter the
  // types still to come.
  for (const AudioType audioType : availableAudioTypes_) AudioController::SetVolume(audioType, state ? 1 : 0);
}

void SettingsSoundToggleButton::OnVolumeChanged(AudioType audioType, float) {
  if (universal || audioType == type) ShowState(GetState());
}

void SettingsHapticToggleButton::OnEnable() {
  ShowState(Haptic::IsActive());
  Haptic::StateChanged.Add(this, &SettingsHapticToggleButton::OnStateChanged);
}

void SettingsHapticToggleButton::OnDisable() { Haptic::StateChanged.RemoveAllOf(this); }

void SettingsHapticToggleButton::OnClick() {
  // The row's own isActive_ is left alone until OnStateChanged reports the new value.
  Haptic::SetIsActive(!isActive_);
  AudioController::PlaySound(&AudioClips::buttonSound);
}

}  // namespace Pipkin
