/*
 * Moves a rectangle with the pointer and holds recording off from press to release, through the
 * recorder's IsWriteAllowed.
 */
#include "qa/macros/views/drag_and_drop_ui.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"
#include "qa/macros/write_replay_inputs.h"

using engine::Vec2;

void DragAndDropUI::Describe(engine::Type<DragAndDropUI>& type) {
  type.Field("currentCanvas", &DragAndDropUI::currentCanvas);
}

void DragAndDropUI::OnPointerDown(engine::PointerEvent&) {
  WriteReplayInputs::Instance()->IsWriteAllowed = false;
}

void DragAndDropUI::OnPointerUp(engine::PointerEvent&) {
  const auto recorder = WriteReplayInputs::Instance();
  // Goes back to isWriting, not to true, so that a release with no recording under way does not
  // allow writing.
  recorder->IsWriteAllowed = recorder->isWriting;
}

void DragAndDropUI::OnDrag(engine::PointerEvent& event) {
  OnPointerDown(event);  // The press itself may have gone to one of the overlay's buttons.
  engine::RectTransform& rectangle = *GetRectTransform();
  const auto point = ScreenPointToWorldPointInRectangle(rectangle, event.position, event.pressRaycast.camera);
  if (!point) return;
  // A width of 200 at scale 1.5 gives 150, so the position stays at least 150 pixels from either
  // side.
  const Vec2 half = rectangle.Size() * currentCanvas->ScaleFactor() / 2.0F;
  rectangle.SetPosition(engine::Vec3(glm::clamp(Vec2(*point), half, currentCanvas->PixelSize() - half), 0));
}
