#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

/// Asks for the player's age on a slider.
class AgeGate : public engine::Component {
 public:
  static void Describe(engine::Type<AgeGate>& type);

  engine::Ref<engine::Label> ageTxt;
  engine::Ref<engine::Slider> ageSlider;
  engine::Ref<engine::SceneObject> okButton;
  /// The terms, which only one language shows.
  engine::Ref<engine::SceneObject> tos;
  int ageInt = 0;

  /// For the slider's change.
  void SetAgeText();
  /// For the OK button.
  void SetAge();

 private:
  void OnStart() override;
};
