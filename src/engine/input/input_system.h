#pragma once

#include <deque>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace engine {

/// Turns posted events into the state that `Input` reports. It runs before every other system.
class InputSystem : public System {
 public:
  void BeginFrame() override;

 private:
  friend class Input;

  void ForgetLastFrame();
  Touch* FindTouch(int fingerId);
  void Press(const FingerEvent& event);
  void Follow(Touch& touch, const FingerEvent& event);

  // Each is false when the event must wait for the next frame.
  bool Apply(const FingerEvent& event);
  bool Apply(const Keystroke& stroke);
  bool Apply(KeyRelease release);
  bool Apply(WheelEvent wheel);
  bool Apply(InputLost);

  std::deque<InputEvent> pending_;
  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
  std::vector<Key> pressedKeys_;
  std::vector<Key> heldKeys_;
  Vec2 pointer_{-1, -1};
  int pointerFinger_ = 0;
  float wheel_ = 0;
  std::function<bool(Vec2)> uiProbe_;
};

}  // namespace engine
