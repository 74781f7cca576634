/*
 * Answers input queries straight from the `InputSystem`, keeping no state of its own. `Post` only
 * queues an event; what the queries report changes when the system's `BeginFrame` applies it.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {
namespace {

InputSystem& State() { return GetSystem<InputSystem>(); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches_; }

Vec2 Input::PointerPosition() { return State().pointer_; }

bool Input::PointerPressed() { return std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0; }

// With no touches `all_of` is true, so nothing is held. A finger lifted in this frame no longer
// counts.
bool Input::PointerHeld() { return !std::ranges::all_of(Touches(), &Touch::IsLifted); }

bool Input::PointerReleased() { return std::ranges::any_of(Touches(), &Touch::IsLifted); }

float Input::Wheel() { return State().wheel_; }

bool Input::KeyPressed(Key key) { return std::ranges::count(State().pressedKeys_, key) > 0; }

bool Input::KeyHeld(Key key) { return std::ranges::count(State().heldKeys_, key) > 0; }

std::span<const Keystroke> Input::Keystrokes() { return State().keystrokes_; }

// The probe is tested first because calling an empty `std::function` throws.
bool Input::IsOverUi(Vec2 position) { return State().uiProbe_ && State().uiProbe_(position); }

void Input::SetUiProbe(std::function<bool(Vec2)> probe) { State().uiProbe_ = std::move(probe); }

void Input::Post(InputEvent event) { State().pending_.push_back(std::move(event)); }

bool Input::HasPending() { return !State().pending_.empty(); }

}  // namespace engine
