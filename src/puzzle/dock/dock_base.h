#pragma once

#include "engine/animation/curve.h"
#include "puzzle/dock/slot_behavior.h"

class ILevelController;
class TileBehavior;
namespace Pipkin {
class Pool;
}

/// The row of slots that taken tiles fly into. It keeps equal kinds together, from the left and without gaps,
/// and removes three of a kind. While a triple is on its way out, unseen slots at the right let play go on.
/// A derived class has the events and the sound.
class DockBase : public engine::Component {
 public:
  using Element = engine::Ref<ISlotable>;

  static constexpr int kSlotCount = 7;

  static void Describe(engine::Type<DockBase>& type);

  engine::Ref<engine::SceneObject> trailPrefab;
  engine::Curve positionYCurve;
  /// For the extra slot.
  engine::Ref<engine::SceneObject> slotPrefab;

  /// Lays out the slots that are authored below it.
  virtual void Init(engine::Ref<ILevelController> levelController);
  void Unload();
  void PlayAppearAnimation();
  /// Also takes the extra slot away.
  void HideSlots();
  /// Clears every element, and cancels what was still to happen.
  void DisposeQuickly();
  /// A step of the board until it is there, which waits for the temporary slots to go: a tap on a tile
  /// meanwhile is kept for its end.
  void AddExtraSlot();
  void SetOverlayPosition();
  void SetDefaultPosition();

  /// Whether no tile is on its way into the dock or along it, and none is vanishing.
  bool IsAtRest() const;
  /// Whether a triple is vanishing.
  bool IsLeaving() const;
  /// How long the player should see the dock still before something comes up over it by itself.
  static constexpr double kSettlingSeconds = 0.5;
  /// Whether it has been at rest for `kSettlingSeconds` of real time, so that what it holds can have been
  /// seen. The loss and the pop-up lessons wait for it.
  bool HasSettled() const;
  /// Always true: a lack of room is reported to the level controller, and the element is left alone.
  bool SubmitToSlot(Element element, bool instant);
  /// After the run of its own kind, else the first free slot, else -1.
  int CalculateIndexSlots(Element element) const;
  void Insert(SlotBehavior::Case slotCase, int index, bool instant);
  void ShiftAllLeft();
  /// Takes up to `count` elements off the right end, the last first. Those that are vanishing stay.
  SlotableList RemoveObjects(int count);
  /// What `RemoveObjects` would take, in the same order.
  SlotableList LastObjects(int count) const;
  Element RemoveLastPicked();
  void DisableRevert() { lastPickedObject_ = nullptr; }

  /// Whether three equal elements are side by side. With `remove` they must have arrived, and start to
  /// vanish.
  bool CheckDockMatch(bool remove);
  bool CheckMatch(bool remove) { return CheckDockMatch(remove); }
  void RemoveMatch(const SlotableList& charactersToRemove);

  /// For the dock of the current level controller.
  static void OnMovementEnded(SlotCase& slotCase, DockMoveType moveType);
  void OnMoveEnded(SlotCase& slotCase, DockMoveType moveType);

  /// Its own, then the extra one, then the temporary ones.
  const std::vector<engine::Ref<SlotBehavior>>& Slots() const { return slots_; }
  /// Without the temporary ones.
  int VisibleSlotCount() const;
  /// From left to right.
  SlotableList Elements() const;
  bool IsEmpty() const { return slots_.empty() || !slots_.front()->IsOccupied(); }
  bool IsFilled() const { return !slots_.empty() && slots_.back()->IsOccupied(); }
  /// From `AddExtraSlot` until the place has come in, or the level has gone.
  bool IsExtraPlaceComingIn() const { return extraSlotRoutine_.IsRunning(); }
  /// Temporary slots count.
  int GetSlotsAvailable() const;
  /// The elements of the kind that it holds most of; of equal groups, the first. A triple that is vanishing
  /// is no group: its elements are left out.
  SlotableList GetHintSlots() const;
  int CountTiles(engine::Ref<TileBehavior> tile) const;
  Element LastPickedObject() const { return lastPickedObject_; }
  const engine::Curve& PositionYCurve() const { return positionYCurve; }

 protected:
  /// Of the occupied slots, from left to right.
  std::vector<SlotBehavior::Case> Cases() const;

 private:
  virtual void OnElementAdded(Element element) = 0;
  virtual void OnMatchCombined(const SlotableList& elements) = 0;
  virtual void OnArrivalChecked() {}
  virtual void PlayMergeSound() = 0;

  void OnLateFrame() override;

  // The row.
  /// Of a row of `extent` places, centred, within the width of `span` slots: closer together when it is
  /// longer.
  engine::Vec3 PlaceOf(int index, int extent, int span) const;
  void InitSlot(SlotBehavior& slot, int index, int slotCount) const;
  void LayOutSlots();
  /// Draws in the row while tiles rest in temporary slots, so that every tile stays within the tray.
  void FitRow();
  void DropLastSlot();
  /// How many runs of three temporary slots there are.
  int AddedDepth() const;
  void AddTempSlots();
  /// Up to that many runs, from the right, and only free ones.
  void DropTempSlots(int runs);
  engine::Routine SpawnExtraSlotWhenSettled();
  void SpawnExtraSlot();

  // The elements.
  void MoveCase(SlotBehavior::Case slotCase, int index, bool instant);
  void Release(const SlotCase& slotCase, bool disableBlock);
  void FinishRemoval(const std::vector<SlotBehavior::Case>& cases);
  void SettleIfAtRest();

  engine::Ref<ILevelController> levelController_;
  std::vector<engine::Ref<SlotBehavior>> slots_;
  std::shared_ptr<Pipkin::Pool> trailPool_;
  engine::Vec3 defaultContainerPosition_{0};
  Element lastPickedObject_;
  /// The removals that are still to come.
  std::vector<Pipkin::TweenCasePtr> delayTweenCase_;
  engine::RoutineHandle extraSlotRoutine_;
  /// Real time of the last frame in which it was not at rest.
  double restlessAt_ = 0;
  /// How many places the row is laid out for.
  int laidExtent_ = kSlotCount;
};
