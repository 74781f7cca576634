/*
 * Places and fades a touch marker. SetPoint moves the dot, the lines and the label, and Desapair
 * starts the fade. Both flip the visible flag and act on it only when it changes, so repeated
 * calls do not restart a fade.
 */
#include "qa/overlays/touch_point.h"

#include "engine/core/format.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/ui_line.h"

void TouchPoint::Describe(engine::Type<TouchPoint>& type) {
  type.Field("Line", &TouchPoint::Line)
      .Field("Pointer", &TouchPoint::Pointer)
      .Field("Text", &TouchPoint::Text)
      .Field("CanvasG", &TouchPoint::CanvasG);
}

void TouchPoint::OnStart() {
  CanvasG = GetComponent<engine::CanvasGroup>();
  CanvasG->alpha = 1;
}

void TouchPoint::SetPoint(float screenW, float screenH, float x, float y, bool OnlyPointers) {
  // A marker may be called back in mid-fade. Unless the routine is stopped, it would go on
  // lowering alpha.
  if (!std::exchange(visible, true)) {
    Fade.Stop();
    CanvasG->alpha = 1;
  }
  // Moves the origin from the corner to the centre: with halves of 960 and 540, a touch at (1000,
  // 500) becomes (40, -40).
  const engine::Vec2 dot(x - screenW, y - screenH);
  Line->SetEnabled(!OnlyPointers);
  Line->points = {{screenW, dot.y}, {-screenW, dot.y}, {dot.x, screenH}, {dot.x, -screenH}};
  Pointer->GetTransform().SetLocalPosition(engine::Vec3(dot, 0));
  Text->SetActive(!OnlyPointers);
  Text->GetComponent<engine::Label>()->text = engine::Format("{0:0.#} X {1:0.#}", dot.x, dot.y);
}

void TouchPoint::SetCrossColor(engine::Color colour) { Line->color = colour; }

void TouchPoint::Desapair() {
  if (std::exchange(visible, false)) Fade = StartRoutine(FadeOut());
}

engine::Routine TouchPoint::FadeOut() {
  constexpr float kFadesPerSecond = 6;
  for (float faded = 0; CanvasG->alpha > 0;) {
    faded += engine::Time::DeltaTime() * kFadesPerSecond;
    // The cap makes alpha reach exactly 0, which ends the loop after about a sixth of a second.
    CanvasG->alpha = 1 - std::min(faded, 1.0F);
    co_await engine::NextFrame{};
  }
}
