/*
 * Drains the queue of posted events into touches, keys, pointer and wheel at the start of a frame.
 * Last frame's transient state is cleared first; then events apply in order until one returns
 * false. That one stays at the front and holds back all behind it, which keeps the order intact.
 */
#include "engine/input/input_system.h"

namespace engine {

void InputSystem::BeginFrame() {
  ForgetLastFrame();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!pending_.empty() && std::visit(apply, pending_.front())) pending_.pop_front();
}

void InputSystem::ForgetLastFrame() {
  std::erase_if(touches_, std::mem_fn(&Touch::IsLifted));
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  keystrokes_.clear();
  pressedKeys_.clear();
  wheel_ = 0;
}

// The pointer goes into `touches_`, so it does not outlast a push or an erase.
Touch* InputSystem::FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches_, fingerId, &Touch::fingerId);
  return found == touches_.end() ? nullptr : &*found;
}

bool InputSystem::Apply(const FingerEvent& event) {
  Touch* touch = FindTouch(event.fingerId);
  // A press and release posted together take two frames: the first shows `Began`, the next
  // `Ended`. A new press with the same id likewise waits until the lifted touch is dropped.
  if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) return false;
  if (touch) {
    Follow(*touch, event);
  } else if (event.action == FingerAction::Down) {
    Press(event);
  } else if (!Input::PointerHeld()) {
    pointer_ = event.position;
  }
  return true;
}

void InputSystem::Press(const FingerEvent& event) {
  touches_.push_back({.fingerId = event.fingerId,
                      .position = event.position,
                      .beganOverUi = Input::IsOverUi(event.position)});
  pointer_ = event.position;
  pointerFinger_ = event.fingerId;
}

// Later assignments override earlier ones, so a finger that moves and lifts at once reports the
// lift.
void InputSystem::Follow(Touch& touch, const FingerEvent& event) {
  if (event.position != touch.position) touch.phase = TouchPhase::Moved;
  if (event.action == FingerAction::Up) touch.phase = TouchPhase::Ended;
  if (event.action == FingerAction::Cancel) touch.phase = TouchPhase::Canceled;
  // Added up before the position is overwritten: moves from 10 to 15 to 12 in one frame leave 2.
  touch.delta += event.position - touch.position;
  touch.position = event.position;
  if (touch.fingerId == pointerFinger_) pointer_ = event.position;
}

bool InputSystem::Apply(const Keystroke& stroke) {
  if (stroke.key != Key::None && !Input::KeyHeld(stroke.key)) {
    // Pressed, released and pressed again within a frame: the second press waits, or the two would
    // look like one.
    if (Input::KeyPressed(stroke.key)) return false;
    pressedKeys_.push_back(stroke.key);
    heldKeys_.push_back(stroke.key);
  }
  keystrokes_.push_back(stroke);
  return true;
}

bool InputSystem::Apply(KeyRelease release) {
  // `pressedKeys_` is left alone, so a quick tap still reports its press.
  std::erase(heldKeys_, release.key);
  return true;
}

bool InputSystem::Apply(WheelEvent wheel) {
  wheel_ += wheel.steps;
  return true;
}

bool InputSystem::Apply(InputLost) {
  if (Input::PointerPressed()) return false;
  for (Touch& touch : touches_) {
    if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
  }
  heldKeys_.clear();
  return true;
}

}  // namespace engine
