#pragma once

#include "engine/render/cameras/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"

struct UIPositionUtility {
  /// The world point of a canvas that lies over what a camera sees at a position; zero when there is none.
  static engine::Vec3 ReferencePointToWorldPointInCanvasRectangle(engine::Vec3 positionReference,
                                                                  engine::Ref<engine::Camera> cameraReference,
                                                                  const engine::Canvas& toCanvas) {
    const engine::Vec2 onScreen = engine::WorldToScreenPoint(cameraReference, positionReference);
    return ScreenPointToWorldPointInRectangle(*toCanvas.GetRectTransform(), onScreen, toCanvas.EventCamera())
        .value_or(engine::Vec3(0));
  }
};
