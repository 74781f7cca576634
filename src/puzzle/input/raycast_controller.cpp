#include "puzzle/input/raycast_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast.h"
#include "engine/render/cameras/camera.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/input/i_clickable_object.h"
#include "puzzle/input/input_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

/// A full tray takes no tile. It is the start of a loss, also while a triple leaves, since what is left
/// fills the places that remain.
bool IsTrayFull(const ILevelController& level) { return level.Dock() && level.Dock()->IsFilled(); }

}  // namespace

engine::PerWorld<RaycastController::Switch> RaycastController::switch_;

RaycastController::State RaycastController::Now() {
  const auto level = ILevelController::Current();
  if (!switch_->isActive || !level || !level->IsLevelLoaded() || Pipkin::UIController::IsPopupOpened() ||
      IsTrayFull(*level)) {
    return State::Held;
  }
  return switch_->steps != 0 ? State::Stepping : State::Ready;
}

bool RaycastController::TakesTap(const TileBehavior& tile) {
  return tile.IsClickable() && !tile.IsSubmitted() && Now() != State::Held;
}

void RaycastController::Enable() {
  switch_->isActive = true;
  const auto level = ILevelController::Current();
  LevelRepresentation* board = level ? level->GetLevelRepresentation() : nullptr;
  if (board && board->LooksHeld()) board->UpdateStates(false);
  OnInputActivated.Invoke();
}

void RaycastController::Disable() {
  switch_->isActive = false;
  switch_->kept.clear();
}

void RaycastController::HoldInSight() {
  Disable();
  const auto level = ILevelController::Current();
  if (LevelRepresentation* board = level ? level->GetLevelRepresentation() : nullptr) board->ShowHeld();
}

void RaycastController::Init() { *switch_ = {.isActive = true}; }

void RaycastController::OnFrame() {
  const State now = Now();
  if (now == State::Held) switch_->kept.clear();
  if (now == State::Ready) {
    for (const auto& collider : std::exchange(switch_->kept, {})) Deliver(collider);
  }
  if (now != State::Held && InputController::ClickAction()->WasPressedThisFrame()) Take(now);
  ShowAFullTray();
}

void RaycastController::Take(State now) {
  const auto hit =
      engine::Raycast(engine::Camera::Main()->ScreenPointToRay(InputController::MousePosition()));
  if (!hit) return;
  if (now == State::Stepping) return switch_->kept.push_back(hit->collider);
  Deliver(hit->collider);
}

// On the frame of the tap that fills it, before the loss holds the board by itself at the frame's end.
void RaycastController::ShowAFullTray() {
  const auto level = ILevelController::Current();
  LevelRepresentation* board = level ? level->GetLevelRepresentation() : nullptr;
  if (board && !board->LooksHeld() && IsTrayFull(*level)) board->ShowHeld();
}

// A kept tap goes to the tile it landed on, which refuses it plainly if it is no longer free.
void RaycastController::Deliver(const engine::Ref<engine::BoxCollider>& collider) {
  if (!collider || !collider->IsActiveAndEnabled()) return;
  if (const auto clickable = collider->GetComponent<IClickableObject>()) clickable->OnObjectClicked();
}
