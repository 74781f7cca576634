#pragma once

#include "engine/scene/component.h"

/// The sound of a click.
class UIButtonSound : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonSound>& type);

  /// Whether it listens to the button beside it by itself, so that `onClick` need not name `PlaySound`.
  bool playsOnClick = false;

  void PlaySound();

 private:
  void OnCreate() override;
};
