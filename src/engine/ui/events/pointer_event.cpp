/*
 * Finds the components that should hear a pointer event and calls them. A table maps each event
 * type to a handler interface and its method, while an `EventTrigger` answers by its own entries
 * instead. `FindPointerHandler` climbs from an object to the nearest one that handles the type,
 * and `SendPointerEvent` then tells every handler on that object alone.
 */
#include "engine/ui/events/pointer_event.h"

#include "engine/scene/transform.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
namespace {

/// How one type of event reaches a component.
struct Route {
  // Gives null when the component does not implement the interface.
  Caster cast;
  void (*call)(void* handler, PointerEvent& event);
};

// The pointer passed to `call` must come from the `cast` of the same route, because the lambda
// turns it back into `Handler` unchecked.
template <class Handler, void (Handler::*Method)(PointerEvent&)>
constexpr Route kRoute{&CastTo<Handler>, [](void* handler, PointerEvent& event) {
                         (static_cast<Handler*>(handler)->*Method)(event);
                       }};

/// In the order of `PointerEventType`.
constexpr std::array kRoutes{
    kRoute<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
    kRoute<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
    kRoute<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
    kRoute<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
    kRoute<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
    kRoute<IPrepareDragHandler, &IPrepareDragHandler::OnPrepareDrag>,
    kRoute<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>,
    kRoute<IDragHandler, &IDragHandler::OnDrag>,
    kRoute<IEndDragHandler, &IEndDragHandler::OnEndDrag>,
    kRoute<IScrollHandler, &IScrollHandler::OnScroll>,
    kRoute<ISelectHandler, &ISelectHandler::OnSelect>,
    kRoute<IDeselectHandler, &IDeselectHandler::OnDeselect>,
};

// The enumerator's number is the index: `Drag` is 7 and picks the eighth route. A new type needs
// its route at the same place.
const Route& RouteOf(PointerEventType type) { return kRoutes.at(std::size_t(type)); }

bool Handles(Component& component, PointerEventType type) {
  if (!component.IsActiveAndEnabled()) return false;
  const auto* trigger = dynamic_cast<EventTrigger*>(&component);
  return trigger ? trigger->Handles(type) : RouteOf(type).cast(component) != nullptr;
}

void Deliver(Component& component, PointerEventType type, PointerEvent& event) {
  if (const auto* trigger = dynamic_cast<EventTrigger*>(&component)) return trigger->Raise(type, event);
  // Needs `Handles` to have been true for this component, otherwise the cast gives null.
  RouteOf(type).call(RouteOf(type).cast(component), event);
}

}  // namespace

bool SendPointerEvent(Ref<SceneObject> target, PointerEventType type, PointerEvent& event) {
  bool handled = false;
  // By index, because a handler may add components or destroy the object.
  for (std::size_t index = 0; target && index < target->OwnedComponents().size(); ++index) {
    Component& component = *target->OwnedComponents()[index];
    // Tested at the component's turn, so one that an earlier handler has just disabled is passed
    // over.
    if (!Handles(component, type)) continue;
    // Set before the call, so a handler that throws still counts as having handled the event.
    handled = true;
    Guarded(component.Id(), [&] { Deliver(component, type, event); });
  }
  return handled;
}

Ref<SceneObject> FindPointerHandler(Ref<SceneObject> start, PointerEventType type) {
  if (!start) return nullptr;
  for (const auto& component : start->OwnedComponents()) {
    if (Handles(*component, type)) return start;
  }
  const auto parent = start->GetTransform().Parent();
  // The climb ends with null above the topmost object.
  return parent ? FindPointerHandler(parent->GetObject(), type) : nullptr;
}

Ref<SceneObject> BubblePointerEvent(Ref<SceneObject> start, PointerEventType type, PointerEvent& event) {
  const auto handler = FindPointerHandler(start, type);
  // Without a handler this sends nothing, and the caller gets null.
  SendPointerEvent(handler, type, event);
  return handler;
}

}  // namespace engine
