#pragma once

#include "engine/ui/events/pointer_event.h"

// What a component implements to hear the pointer. An event goes to the nearest object, from the graphic that
// was hit upwards, that has a handler for it.
namespace engine {

/// Enter and exit go to the object under the pointer and to all above it.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is, also when a drag takes the press away.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release on the same object.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Tells an object with an `IDragHandler` of a press that may become its drag, whoever has taken the press.
struct IPrepareDragHandler {
  virtual ~IPrepareDragHandler() = default;
  virtual void OnPrepareDrag(PointerEvent& event) = 0;
};

/// Heard only on an object that also has an `IDragHandler`, as is the end.
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

/// The object has become the event system's selected one.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEvent& event) = 0;
};

struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEvent& event) = 0;
};

}  // namespace engine
