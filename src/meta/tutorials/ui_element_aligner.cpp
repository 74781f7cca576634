/*
 * Moves target rectangles over the centre of a source each frame, passing through screen
 * coordinates because the two canvases may use different cameras.
 */
#include "meta/tutorials/ui_element_aligner.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"

void UIElementAligner::Describe(engine::Type<UIElementAligner>& type) {
  type.Field("source", &UIElementAligner::source)
      .Field("sourceCanvas", &UIElementAligner::sourceCanvas)
      .Field("targets", &UIElementAligner::targets)
      .Field("targetCanvas", &UIElementAligner::targetCanvas)
      .Field("pixelOffset", &UIElementAligner::pixelOffset)
      .Operation("SetSource", &UIElementAligner::SetSource)
      .Operation("Align", &UIElementAligner::Align);
}

void UIElementAligner::Align() {
  if (!source || !sourceCanvas || !targetCanvas) return;
  // The rectangle's centre is used, so the source's pivot has no influence.
  const engine::Vec3 center = source->TransformPoint({source->GetRect().Center(), 0});
  const engine::Vec2 onScreen = engine::WorldToScreenPoint(sourceCanvas->EventCamera(), center);
  for (const auto target : targets) {
    const auto parent = target->Parent().As<engine::RectTransform>();
    if (!parent) return;
    const auto local =
        engine::ScreenPointToLocalPointInRectangle(*parent, onScreen, targetCanvas->EventCamera());
    // The offset is added in the parent's local units: a local point of (40, -10) with an offset
    // of (0, 25) gives (40, 15). Without a point the target stays where it was.
    if (local) target->SetAnchoredPosition(*local + pixelOffset);
  }
}
