/*
 * Turns touches, mouse movement and the wheel into events on scene objects, with one record for
 * each pointer id. `Move` is the base of the others: it updates the position, casts a ray, and
 * sends hover and then drag events. `Press` chooses the objects that will hear the press, click
 * and drag, and these stay in the record until `EndPress` notifies and clears them. Handlers run
 * in the midst of these steps and may call back into the module, so state is changed before the
 * events that depend on it are sent.
 */
#include "engine/ui/events/input_module.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/player_action.h"
#include "engine/ui/events/readiness.h"

namespace engine {
namespace {

using enum PointerEventType;

/// A finger that has moved less than this share of the screen's height is still tapping.
constexpr float kDragThreshold = 0.01F;

bool IsAtOrBelow(Ref<SceneObject> object, Ref<SceneObject> ancestor) {
  return object && ancestor && object->GetTransform().IsChildOf(ancestor->GetTransform());
}

/// A press anywhere but on the selected object lets go of it.
void DeselectUnless(Ref<SceneObject> hit) {
  const auto events = EventSystem::Current();
  // With nothing selected this asks for null again, which has no effect.
  if (events && !IsAtOrBelow(hit, events->SelectedObject())) events->SetSelectedObject(nullptr);
}

}  // namespace

void InputModule::OnCreate() { GetObject().GetOrAddComponent<EventSystem>(); }

void InputModule::Process() {
  for (const Touch& touch : Input::Touches()) {
    // Tested for each touch, because a handler of an earlier one may disable this module.
    if (IsActiveAndEnabled()) Follow(touch);
  }
  const Vec2 mouse = Input::PointerPosition();
  const bool moved = std::exchange(lastMouse_, mouse) != mouse;
  // The mouse shares record 0 with the finger of that id, so it must not move the record while
  // there are touches or a press is held.
  if (moved && Input::Touches().empty() && !pointers_[0].event.pressed) Move(0, mouse);
  if (Input::Wheel() != 0) Scroll(mouse, Input::Wheel());
}

void InputModule::Follow(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      Press(touch.fingerId, touch.position);
      break;
    case TouchPhase::Moved:
      Move(touch.fingerId, touch.position);
      break;
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
      Release(touch.fingerId, touch.position);
      break;
    case TouchPhase::Canceled:
      EndPress(pointers_[touch.fingerId].event, false);
      break;
  }
}

PointerEvent& InputModule::Move(int pointerId, Vec2 position) {
  Pointer& pointer = pointers_[pointerId];
  PointerEvent& event = pointer.event;
  event.pointerId = pointerId;
  event.delta = position - std::exchange(event.position, position);
  // The order matters: hover needs the new hit, and its handlers may end the press before the drag
  // is considered.
  event.currentRaycast = EventSystem::Raycast(position);
  UpdateHover(pointer);
  if (event.pressed && event.delta != Vec2(0)) UpdateDrag(event);
  return event;
}

// A press on what takes none now is caught, so that it reaches nothing beneath; it may drag, but it
// presses and clicks nothing.
PointerEvent& InputModule::Press(int pointerId, Vec2 position) {
  const engine::PlayerAction action;
  *lastPressTime_ = Time::UnscaledNow();
  // A press of this pointer that never ended is closed first, without a click, so that the jump to
  // the new position does not count as its drag.
  EndPress(pointers_[pointerId].event, false);
  PointerEvent& event = Move(pointerId, position);
  const auto hit = event.currentRaycast.object;
  pointers_[pointerId].pressedOnUi = bool(hit);
  event.delta = Vec2(0);
  event.pressPosition = position;
  event.pressRaycast = event.currentRaycast;
  event.pressed = event.eligibleForClick = true;
  event.rawPointerPress = hit;
  event.pointerDrag = FindPointerHandler(hit, Drag);
  // Returning here leaves `pointerClick` and `pointerPress` empty, so the later release finds
  // nobody to notify of an up or a click.
  if (hit && !Readiness::Of(*hit).TakesPress()) {
    event.eligibleForClick = false;
    SendPointerEvent(event.pointerDrag, PrepareDrag, event);
    return event;
  }
  event.pointerClick = FindPointerHandler(hit, PointerClick);
  const auto downHandler = FindPointerHandler(hit, PointerDown);
  // An object that handles only clicks still counts as pressed, and so hears the up event.
  event.pointerPress = downHandler ? downHandler : event.pointerClick;
  // Comes before the down event, so that whatever its handler selects stays selected.
  DeselectUnless(hit);
  SendPointerEvent(downHandler, PointerDown, event);
  SendPointerEvent(event.pointerDrag, PrepareDrag, event);
  return event;
}

PointerEvent& InputModule::Release(int pointerId, Vec2 position) {
  const engine::PlayerAction action;
  PointerEvent& event = Move(pointerId, position);
  // Set before the press ends, so that click handlers asking `IsPointerOverUi` still get the
  // answer for a held press.
  pointers_[pointerId].releaseFrame = Time::FrameCount();
  EndPress(event, true);
  return event;
}

void InputModule::CancelPresses() {
  for (auto& [id, pointer] : pointers_) EndPress(pointer.event, false);
}

bool InputModule::IsPointerOverUi(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  if (found == pointers_.end()) return false;
  const Pointer& pointer = found->second;
  const bool pressing = pointer.event.pressed || pointer.releaseFrame == Time::FrameCount();
  return (pressing && pointer.pressedOnUi) || EventSystem::Raycast(pointer.event.position).object;
}

void InputModule::Scroll(Vec2 position, float steps) {
  PointerEvent event{
      .position = position, .scrollDelta = steps, .currentRaycast = EventSystem::Raycast(position)};
  BubblePointerEvent(event.currentRaycast.object, PointerEventType::Scroll, event);
}

void InputModule::UpdateHover(Pointer& pointer) {
  const auto hit = pointer.event.currentRaycast.object;
  auto& entered = pointer.entered;
  // Leaves from the innermost outwards until an object that also holds the hit is reached. With A,
  // B and C entered and a hit on D beneath B, C hears the exit and D the enter, while A and B hear
  // nothing.
  while (!entered.empty() && !IsAtOrBelow(hit, entered.back())) {
    const auto left = entered.back();
    entered.pop_back();
    SendPointerEvent(left, PointerExit, pointer.event);
  }
  if (hit) Enter(pointer, hit->GetTransform());
}

void InputModule::Enter(Pointer& pointer, Ref<Transform> transform) {
  if (!transform) return;
  const Ref<SceneObject> object = transform->GetObject();
  // An object already entered has its ancestors in the list too, so the climb can stop here.
  if (std::ranges::count(pointer.entered, object) > 0) return;
  // Parents go first, which keeps the list ordered from the outermost inwards.
  Enter(pointer, transform->Parent());
  pointer.entered.push_back(object);
  SendPointerEvent(object, PointerEnter, pointer.event);
}

void InputModule::UpdateDrag(PointerEvent& event) {
  if (!event.pointerDrag) return;
  if (!event.dragging) {
    // Measured from where the press began, not from the last event. On a screen 1000 pixels high,
    // 9 pixels are still a tap and 12 start a drag.
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Screen::Height()) return;
    event.dragging = true;
    SendPointerEvent(event.pointerDrag, BeginDrag, event);
    // An object that handles both the click and the drag can still be clicked after dragging.
    if (event.pointerClick != event.pointerDrag) event.eligibleForClick = false;
    if (event.pointerPress != event.pointerDrag) {
      event.eligibleForClick = false;
      // Emptying `pointerPress` keeps `EndPress` from sending a second up event.
      event.lastPress = std::exchange(event.pointerPress, nullptr);
      SendPointerEvent(event.lastPress, PointerUp, event);
    }
  }
  SendPointerEvent(event.pointerDrag, Drag, event);
}

void InputModule::EndPress(PointerEvent& event, bool mayClick) {
  // Cleared before any event goes out, so a handler that cancels presses cannot end this one
  // twice.
  if (!std::exchange(event.pressed, false)) return;
  SendPointerEvent(event.pointerPress, PointerUp, event);
  // Compares handlers rather than the objects hit, so a release over another child of the same
  // button still clicks.
  const bool stayed = FindPointerHandler(event.currentRaycast.object, PointerClick) == event.pointerClick;
  if (mayClick && stayed && event.eligibleForClick) SendPointerEvent(event.pointerClick, PointerClick, event);
  if (event.dragging) SendPointerEvent(event.pointerDrag, EndDrag, event);
  // When a drag took the press away, `lastPress` is already set and must not be overwritten with
  // null.
  if (event.pointerPress) event.lastPress = event.pointerPress;
  event.pointerPress = event.rawPointerPress = event.pointerClick = event.pointerDrag = nullptr;
  event.dragging = event.eligibleForClick = false;
}

}  // namespace engine
