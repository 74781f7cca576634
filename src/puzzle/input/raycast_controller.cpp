#include "puzzle/input/raycast_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast.h"
#include "engine/render/cameras/camera.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/input/i_clickable_object.h"
#include "puzzle/input/input_controller.h"
#include "puzzle/level/i_level_controller.h"

void RaycastController::Enable() {
  isActive_ = true;
  OnInputActivated.Invoke();
}

void RaycastController::OnFrame() {
  if (!isActive_ || !InputController::ClickAction()->WasPressedThisFrame()) return;
  const auto level = ILevelController::Current();
  if (!level->IsRaycastEnabled() || !level->IsLevelLoaded() || Pipkin::UIController::IsPopupOpened()) return;
  const auto hit =
      engine::Raycast(engine::Camera::Main()->ScreenPointToRay(InputController::MousePosition()));
  if (!hit) return;
  if (const auto clickable = hit->collider->GetComponent<IClickableObject>()) clickable->OnObjectClicked();
}
