#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "shell/audio/collection_group.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

/// Makes the slider on its object the volume of one track. The level is saved when the slider is let go.
class AudioSliderControl : public engine::Component, public engine::IPointerUpHandler {
 public:
  static void Describe(engine::Type<AudioSliderControl>& type);

  /// Squares the slider's value, and takes `offValue` at 0.
  bool useOptimizedVolume = false;
  /// Not applied: the track follows the slider at once.
  float fadeTime = 0;

  engine::Ref<engine::Image> statusImage;
  engine::Ref<engine::Sprite> onSprite, offSprite;
  bool overrideColors = false;
  engine::Color onColor = engine::Color::White(), offColor = engine::Color::White();

  // In decibels.
  int offValue = -70;
  int minValue = -70;
  int maxValue = 0;

  void OnPointerUp(engine::PointerEvent& event) override;
  virtual void OnSlideValueChange(float value);

 protected:
  void OnStart() override;

 private:
  float Decibels(float value) const;
  void SaveLevel() const;
  void ShowStatus(float value) const;

  Glimmerbark::AudioManagement::ACollectionGroup audioChannel_ =
      Glimmerbark::AudioManagement::ACollectionGroup::MUSIC;
  engine::Ref<engine::Slider> slider_;
};
