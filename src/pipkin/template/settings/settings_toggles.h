/*
 * Declares the on/off rows of the settings page, where the base draws a state and a highlight and
 * the derived rows tie them to audio or haptics. ShowState is how a derived row passes in the
 * state it has read, and isActive_ keeps the last one for the next click to invert.
 */
#pragma once

#include <vector>

#include "pipkin/template/audio/audio_clips.h"
#include "pipkin/template/settings/settings_buttons.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Pipkin {

/// A row whose picture shows whether something is switched on.
class SettingsToggleButton : public SettingsButtonBase {
 public:
  static void Describe(engine::Type<SettingsToggleButton>& type);

  engine::Ref<engine::Image> imageRef;
  // Has to be set: creating the row already calls Deselect, which uses it.
  engine::Ref<engine::Image> selectionImage;
  engine::Ref<engine::Sprite> activeSprite;
  engine::Ref<engine::Sprite> disableSprite;

  void Select() override;
  void Deselect() override;
  void Redraw();

 protected:
  void ShowState(bool active);

  bool isActive_ = true;

 private:
  void ResetSelectionImage();

  // Kept so that the next Select or Deselect can stop the fade.
  TweenCasePtr selectionFadeCase_;
};

class SettingsSoundToggleButton final : public SettingsToggleButton {
 public:
  static void Describe(engine::Type<SettingsSoundToggleButton>& description);

  /// For every type of audio at once, in place of `type`.
  bool universal = false;
  AudioType type = AudioType::Music;

  void Init() override;
  void OnClick() override;
  bool GetState() const;
  void SetState(bool state);
  void OnVolumeChanged(AudioType audioType, float volume);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Those that it switches.
  std::vector<AudioType> availableAudioTypes_;
};

class SettingsHapticToggleButton final : public SettingsToggleButton {
 public:
  void OnClick() override;
  void OnStateChanged(bool value) { ShowState(value); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pipkin
