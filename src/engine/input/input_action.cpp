/*
 * Maps named actions onto the pointer's position or press, read afresh from `Input` at each call.
 */
#include "engine/input/input_action.h"

#include "engine/input/input.h"
#include "engine/types/type.h"

namespace engine {

void InputAction::Describe(Type<InputAction>& type) { type.Field("binding", &InputAction::binding); }

Vec2 InputAction::ReadPosition() const {
  return enabled_ && binding == InputBinding::PointerPosition ? Input::PointerPosition() : Vec2();
}

bool InputAction::WasPressedThisFrame() const {
  // `PointerPressed` must be checked before `back()` below: it proves that there is a touch, and
  // as touches are appended, that the last one began in this frame.
  if (!enabled_ || binding != InputBinding::PointerPress || !Input::PointerPressed()) return false;
  // The pointer is with the finger that came down last.
  return !Input::Touches().back().beganOverUi;
}

void InputActions::Describe(Type<InputActions>& type) { type.Field("actions", &InputActions::actions); }

// The first match wins; null when none has the name.
Ref<InputAction> InputActions::FindAction(std::string_view name) const {
  const auto found = std::ranges::find(actions, name, &InputAction::Name);
  return found == actions.end() ? nullptr : *found;
}

}  // namespace engine
