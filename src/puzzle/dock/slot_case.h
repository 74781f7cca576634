#pragma once

#include "pipkin/tween/tween_case_collection.h"
#include "puzzle/dock/i_slotable.h"

namespace engine {
class TrailRenderer;
}

enum class DockMoveType { Submit, Shift };

/// One element in the dock, and what it is doing. It passes from slot to slot.
class SlotCase : public engine::Object {
 public:
  explicit SlotCase(engine::Ref<ISlotable> behavior) : Behavior(behavior) {}

  const engine::Ref<ISlotable> Behavior;
  /// Part of a triple that is vanishing.
  bool IsBeingRemoved = false;
  bool IsMoving = false;
  /// Of the present move, or the last.
  DockMoveType MoveType = DockMoveType::Submit;

  bool IsFlyingIn() const { return IsMoving && MoveType == DockMoveType::Submit; }
  bool IsResting() const { return !IsMoving && !IsBeingRemoved; }

  /// The trail follows the element until it arrives.
  void AddTrail(engine::Ref<engine::SceneObject> trail);
  // A new move ends the one before. An instant one still arrives only in the next frame.
  void SubmitMove(engine::Ref<engine::Transform> anchor, int spriteSortOrder, bool instant);
  void ShiftMove(engine::Ref<engine::Transform> anchor);
  /// A negative order leaves the element's as it is.
  void OnMoveEnded(bool rotate, int spriteSortOrder);
  /// Stops the move; with `disableBlock`, the element leaves play too.
  void Clear(bool disableBlock);

 private:
  void BeginMove(DockMoveType type);
  Pipkin::SimpleCallback Arrival(int spriteSortOrder);
  void ReleaseTrail();

  engine::Ref<engine::TrailRenderer> trailRenderer_;
  Pipkin::TweenCaseCollection elementMoveCases_;
};
