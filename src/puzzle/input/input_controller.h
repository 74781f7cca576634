/*
 * Gives other code static access to the pointer actions. OnCreate fills the references, so reading
 * the pointer position has to wait until it has run.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"

/// Holds the puzzle's pointer actions, "Point" and "Click".
class InputController : public engine::Component {
 public:
  static void Describe(engine::Type<InputController>& type);

  // Must be assigned before OnCreate, which looks up both actions in it.
  engine::Ref<engine::InputActions> inputActions;

  static engine::Ref<engine::InputActions> InputActionsAsset() { return inputActionsAsset_; }
  static engine::Ref<engine::InputAction> ClickAction() { return clickAction_; }
  /// In screen pixels.
  static engine::Vec2 MousePosition() { return mousePositionAction_->ReadPosition(); }

 private:
  void OnCreate() override;

  static inline engine::Ref<engine::InputActions> inputActionsAsset_;
  static inline engine::Ref<engine::InputAction> mousePositionAction_;
  static inline engine::Ref<engine::InputAction> clickAction_;
};
