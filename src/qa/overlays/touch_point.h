#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class UiLine;
}  // namespace engine

/// Marks a touch with a dot, a crosshair and its coordinates.
class TouchPoint : public engine::Component {
 public:
  static void Describe(engine::Type<TouchPoint>& type);

  engine::Ref<engine::UiLine> Line;
  engine::Ref<engine::SceneObject> Pointer, Text;
  engine::Ref<engine::CanvasGroup> CanvasG;
  bool visible = false;

  /// `screenW` and `screenH` are half the canvas's size; `x` and `y` count from its bottom left.
  void SetPoint(float screenW, float screenH, float x, float y, bool OnlyPointers);
  void SetCrossColor(engine::Color colour);
  /// Fades it out.
  void Desapair();

 private:
  void OnStart() override;

  engine::Routine FadeOut();

  engine::RoutineHandle Fade;
};
