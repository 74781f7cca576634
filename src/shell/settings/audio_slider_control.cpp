/*
 * Ties a slider to the volume of one track and keeps its level in the preferences. At the start
 * the stored level, or 1 if there is none, is put on the slider. Each change is turned into
 * decibels for the audio manager and shown by the status image, while saving waits until the
 * pointer is let go.
 */
#include "shell/settings/audio_slider_control.h"

#include "engine/core/format.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "foundation/locator/glim.h"
#include "shell/audio/tool_audio_manager.h"

void AudioSliderControl::Describe(engine::Type<AudioSliderControl>& type) {
  type.Field("useOptimizedVolume", &AudioSliderControl::useOptimizedVolume)
      .Field("_audioChannel", &AudioSliderControl::audioChannel_)
      .Field("fadeTime", &AudioSliderControl::fadeTime)
      .Field("statusImage", &AudioSliderControl::statusImage)
      .Field("onSprite", &AudioSliderControl::onSprite)
      .Field("offSprite", &AudioSliderControl::offSprite)
      .Field("overrideColors", &AudioSliderControl::overrideColors)
      .Field("onColor", &AudioSliderControl::onColor)
      .Field("offColor", &AudioSliderControl::offColor)
      .Field("offValue", &AudioSliderControl::offValue)
      .Field("minValue", &AudioSliderControl::minValue)
      .Field("maxValue", &AudioSliderControl::maxValue)
      .Operation("OnSlideValueChange", &AudioSliderControl::OnSlideValueChange);
}

void AudioSliderControl::OnStart() {
  slider_ = GetComponent<engine::Slider>();
  if (!slider_) return;
  slider_->onValueChanged.Add(this, &AudioSliderControl::OnSlideValueChange);
  // The enumerator's name is the key, so renaming it would leave the stored level behind.
  const std::string key = engine::EnumName(audioChannel_);
  slider_->SetValue(engine::Preferences::GetFloat(key, 1));
  // With nothing stored yet, the level is saved and applied by a direct call, whether or not the
  // slider reported a change.
  if (!engine::Preferences::HasKey(key)) {
    SaveLevel();
    engine::Log("The value: {}", engine::ToText(slider_->Value()));
    OnSlideValueChange(slider_->Value());
  }
  ShowStatus(slider_->Value());
}

void AudioSliderControl::OnPointerUp(engine::PointerEvent& /*event*/) {
  if (slider_) SaveLevel();
}

void AudioSliderControl::OnSlideValueChange(float value) {
  Glim::AudioManager()->SetVolumeLevelForTrack(audioChannel_, Decibels(value));
  ShowStatus(value);
}

float AudioSliderControl::Decibels(float value) const {
  if (useOptimizedVolume && value == 0) return float(offValue);
  // With the default range, 0.5 gives -35 decibels, or -52.5 when squared, as 0.25 is a quarter of
  // the way from -70 to 0.
  return engine::Lerp(float(minValue), float(maxValue), useOptimizedVolume ? value * value : value);
}

void AudioSliderControl::SaveLevel() const {
  engine::Preferences::SetFloat(engine::EnumName(audioChannel_), slider_->Value());
}

void AudioSliderControl::ShowStatus(float value) const {
  // If the image or either sprite is missing, the colour is left alone too.
  if (!statusImage || !onSprite || !offSprite) return;
  statusImage->sprite = value != 0 ? onSprite : offSprite;
  if (overrideColors) statusImage->color = value != 0 ? onColor : offColor;
}
