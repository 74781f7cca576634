#pragma once

#include "engine/scene/component.h"

/// Bind a button's click to `PlaySound`.
class UIButtonSound : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonSound>& type);

  void PlaySound();
};
