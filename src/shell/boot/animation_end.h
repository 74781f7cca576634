#pragma once

#include "engine/scene/component.h"

/// Lets a routine see that an animation has reached the event on its last frame.
class AnimationEnd : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationEnd>& type) {
    type.Field("animationEnded", &AnimationEnd::animationEnded).Operation("MarkEnded", &AnimationEnd::MarkEnded);
  }

  bool animationEnded = false;

  void MarkEnded() { animationEnded = true; }
};
