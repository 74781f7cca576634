/*
 * Runs the moves of one dock element and reports each arrival to the dock. A move begins by
 * killing the tweens of the one before, then gathers its own between the begin and end of a
 * collection, so that they can be killed together. On arrival the trail is let go and the element
 * marked as still before the dock is told.
 */
#include "puzzle/dock/slot_case.h"

#include "engine/render/lines/trail_renderer.h"
#include "pipkin/core/transform_extensions.h"
#include "pipkin/tween/tween.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/i_level_controller.h"

using engine::Ref;
using engine::Transform;
using Pipkin::Tween;

// Call it before SubmitMove, which sets the trail's sorting order only if there is one already.
void SlotCase::AddTrail(Ref<engine::SceneObject> trail) {
  Transform& transform = trail->GetTransform();
  transform.SetParent(Behavior->VisualsTransform());
  Pipkin::ResetLocal(transform);
  transform.SetLocalPosition({0, 0, 0.4F});
  trailRenderer_ = trail->GetComponent<engine::TrailRenderer>();
  // Cleared after it is put in place, so that the jump to the element draws no streak.
  trailRenderer_->Clear();
}

void SlotCase::SubmitMove(Ref<Transform> anchor, int spriteSortOrder, bool instant) {
  BeginMove(DockMoveType::Submit);
  if (instant) {
    Behavior->RootTransform().SetPosition(anchor->Position());
    // The arrival is put off even though the element is in place, so the caller finishes its work
    // before the dock hears of it.
    Tween::NextFrame(Arrival(spriteSortOrder));
  } else {
    Behavior->SubmitMove(anchor, {ILevelController::Current()->Scaler()->SlotSize(), 0},
                         Arrival(spriteSortOrder));
    if (trailRenderer_) trailRenderer_->sortingOrder = spriteSortOrder - 1;
  }
  Tween::EndTweenCaseCollection();
}

void SlotCase::ShiftMove(Ref<Transform> anchor) {
  BeginMove(DockMoveType::Shift);
  // The -1 tells OnMoveEnded to keep the sorting order, which the slot has already set.
  Behavior->DockShuffleMove(anchor, Arrival(-1));
  Tween::EndTweenCaseCollection();
}

void SlotCase::BeginMove(DockMoveType type) {
  IsMoving = true;
  MoveType = type;
  // Without this the old move could still arrive and mark the element as resting during the new
  // one.
  Pipkin::KillActive(elementMoveCases_);
  elementMoveCases_ = Tween::BeginTweenCaseCollection();
}

Pipkin::SimpleCallback SlotCase::Arrival(int spriteSortOrder) {
  return {this, [this, spriteSortOrder] { OnMoveEnded(false, spriteSortOrder); }};
}

void SlotCase::OnMoveEnded(bool, int spriteSortOrder) {
  ReleaseTrail();
  // Must come before the dock is told, so that IsResting already holds for this element when the
  // dock looks at it.
  IsMoving = false;
  if (spriteSortOrder >= 0) Behavior->SetSortingOrder(spriteSortOrder);
  DockBase::OnMovementEnded(*this, MoveType);
}

void SlotCase::Clear(bool disableBlock) {
  Pipkin::KillActive(elementMoveCases_);
  ReleaseTrail();
  if (disableBlock) Behavior->Clear();
}

// Both an arrival and Clear come here, and emptying the pointer makes a second call harmless. The
// trail is switched off and detached, not destroyed.
void SlotCase::ReleaseTrail() {
  const auto trail = std::exchange(trailRenderer_, nullptr);
  if (!trail) return;
  trail->GetObject().SetActive(false);
  trail->GetTransform().SetParent(nullptr, engine::Keep::LocalPose);
}
