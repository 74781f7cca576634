/*
 * Finds the two pointer actions by name in the assigned asset, enables them and shares them
 * through static references.
 */
#include "puzzle/input/input_controller.h"

void InputController::Describe(engine::Type<InputController>& type) {
  type.Field("inputActions", &InputController::inputActions);
}

void InputController::OnCreate() {
  inputActionsAsset_ = inputActions;
  mousePositionAction_ = inputActions->FindAction("Point");
  clickAction_ = inputActions->FindAction("Click");
  mousePositionAction_->Enable();
  clickAction_->Enable();
}
