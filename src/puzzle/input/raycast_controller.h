#pragma once

#include "engine/scene/component.h"

/// Hands a press to the nearest collider under the pointer, in the frame of the press.
class RaycastController : public engine::Component {
 public:
  /// Whenever taps are switched on.
  static inline engine::Event<> OnInputActivated;

  static bool IsActive() { return isActive_; }
  static void Enable();
  static void Disable() { isActive_ = false; }

  void Init() { isActive_ = true; }
  /// It keeps nothing between taps, so there is nothing to reset.
  void ResetControl() {}

 private:
  void OnFrame() override;

  static inline bool isActive_ = false;
};
