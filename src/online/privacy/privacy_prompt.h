#pragma once

#include "engine/scene/component.h"

/// A privacy prompt of the first launch, the notice or the age keypad, which the game puts up by itself over
/// whatever the player was tapping. It holds as everything that opens by itself does, from the frame it is
/// shown until a moment after its card has popped in (the first state of its animator); meanwhile its
/// buttons are not drawn, and they grow in on the frame from which they take a press.
class PrivacyPrompt : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPrompt>&) {}

 private:
  void OnEnable() override;
  engine::Routine Open();
};
