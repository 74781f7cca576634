#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

/// Something under the pointer.
struct RaycastResult {
  Ref<SceneObject> object;
  /// None on an overlay canvas.
  Ref<Camera> camera;
};

/// The state of one finger, or of the mouse. Positions are screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  /// The movement since the last event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// Steps of the wheel; positive is away from the player.
  float scrollDelta = 0;

  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  /// The object that took the press. After the release it is `lastPress`.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> lastPress;
  /// The object that was hit by the press, whether it handles presses or not.
  Ref<SceneObject> rawPointerPress;
  /// The object that a release would click.
  Ref<SceneObject> pointerClick;
  /// The object that is dragged, or would be.
  Ref<SceneObject> pointerDrag;

  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
};

enum class PointerEventType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  PrepareDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  Deselect,
};

// Only enabled components of active objects hear events. What a handler throws is logged.

/// Tells every handler on `target`; false when it has none for this type.
bool SendPointerEvent(Ref<SceneObject> target, PointerEventType type, PointerEvent& event);

/// The nearest object at or above `start` that handles this type.
Ref<SceneObject> FindPointerHandler(Ref<SceneObject> start, PointerEventType type);

/// Sends the event to that object, and returns it.
Ref<SceneObject> BubblePointerEvent(Ref<SceneObject> start, PointerEventType type, PointerEvent& event);

}  // namespace engine
