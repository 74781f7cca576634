#pragma once

#include "engine/core/object.h"

namespace engine {

class Animator;

/// Code that a state machine attaches to one of its states, by the name of a registered type. Each animator
/// has an instance of its own. It is called while animators advance, never inside `Animator::Play`.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator&) {}
  /// Whenever another state takes over, early or not; not when the animator's object is deactivated.
  virtual void OnStateExit(Animator&) {}
};

}  // namespace engine
