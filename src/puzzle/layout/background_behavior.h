#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

/// Fills the main camera's view, behind everything and without distortion, also as the window changes.
class BackgroundBehavior : public engine::Component {
 public:
  static void Describe(engine::Type<BackgroundBehavior>& type);

  engine::Ref<engine::SpriteRenderer> spriteRendererBackground;
  /// May be none.
  engine::Ref<engine::SpriteRenderer> spriteRendererPattern;

 private:
  void OnCreate() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  void Fit();
};
