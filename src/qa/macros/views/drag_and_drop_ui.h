#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Canvas;
}

/// Lets a tester move the recorder's overlay out of the way, without that being recorded.
class DragAndDropUI : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  static void Describe(engine::Type<DragAndDropUI>& type);

  /// An overlay canvas, within which the whole rectangle stays.
  engine::Ref<engine::Canvas> currentCanvas;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override { OnPointerUp(event); }
};
