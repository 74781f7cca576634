#include "puzzle/input/raycast_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast.h"
#include "engine/render/cameras/camera.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/input/i_clickable_object.h"
#include "puzzle/input/input_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

using Hold = RaycastController::Hold;

constexpr std::uint16_t Bit(Hold why) { return static_cast<std::uint16_t>(why); }

/// The holds that the board shows by drawing its tiles as covered ones, having nothing over it.
constexpr std::uint16_t kInSight = Bit(Hold::Shuffle) | Bit(Hold::Loss);
/// The holds that are not of one board, and so outlive its deal.
constexpr std::uint16_t kBeyondABoard = Bit(Hold::Tip) | Bit(Hold::Lesson);

/// A full tray takes no tile. It is the start of a loss, also while a triple leaves, since what is left
/// fills the places that remain.
bool IsTrayFull(const ILevelController& level) { return level.Dock() && !level.SubmitIsAllowed(); }

}  // namespace

engine::PerWorld<RaycastController::Switch> RaycastController::switch_;

RaycastController::State RaycastController::Now() {
  const auto level = ILevelController::Current();
  if (switch_->holds != 0 || !level || !level->IsLevelLoaded() || Pipkin::UIController::IsPopupOpened() ||
      IsTrayFull(*level)) {
    return State::Held;
  }
  return switch_->steps != 0 ? State::Stepping : State::Ready;
}

bool RaycastController::Holds(Hold why) { return (switch_->holds & Bit(why)) != 0; }

void RaycastController::Disable(Hold why) {
  switch_->holds |= Bit(why);
  switch_->kept.clear();
  Redraw();
}

void RaycastController::Enable(Hold why) {
  if (!Holds(why)) return;
  switch_->holds &= ~Bit(why);
  Redraw();
  if (switch_->holds == 0) OnInputActivated.Invoke();
}

void RaycastController::NewBoard() {
  *switch_ = {.holds = static_cast<std::uint16_t>((switch_->holds & kBeyondABoard) | Bit(Hold::Deal))};
}

void RaycastController::Init() { *switch_ = {}; }

// The kept taps go first, so that a fresh one meets the board as they leave it (a tray they filled, say).
void RaycastController::OnFrame() {
  if (Now() == State::Held) switch_->kept.clear();
  if (Now() == State::Ready) {
    for (const auto& collider : std::exchange(switch_->kept, {})) Deliver(collider);
  }
  if (const State now = Now(); now != State::Held && InputController::ClickAction()->WasPressedThisFrame()) {
    Take(now);
  }
  Redraw();
}

// During a step, a tap that its tile would take is kept for the step's end; any other is answered now.
void RaycastController::Take(State now) {
  const auto hit =
      engine::Raycast(engine::Camera::Main()->ScreenPointToRay(InputController::MousePosition()));
  if (!hit) return;
  const auto tile = hit->collider->GetComponent<TileBehavior>();
  if (now == State::Stepping && tile && tile->TakesTap()) return switch_->kept.push_back(hit->collider);
  Deliver(hit->collider);
}

void RaycastController::Redraw() {
  const auto level = ILevelController::Current();
  LevelRepresentation* board = level ? level->GetLevelRepresentation() : nullptr;
  if (!board) return;
  const bool held = (switch_->holds & kInSight) != 0 || IsTrayFull(*level);
  if (held == board->LooksHeld()) return;
  held ? board->ShowHeld() : board->ShowInPlay();
}

// A kept tap goes to the tile it landed on, which refuses it plainly if it is no longer free.
void RaycastController::Deliver(const engine::Ref<engine::BoxCollider>& collider) {
  if (!collider || !collider->IsActiveAndEnabled()) return;
  if (const auto clickable = collider->GetComponent<IClickableObject>()) clickable->OnObjectClicked();
}
