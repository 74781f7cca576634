/*
 * Takes tiles into the row, finds triples, and clears them after a delay. `SubmitToSlot` inserts a
 * tile beside its kin; when a move ends, `OnMovementEnded` leads to a check that marks a triple
 * and schedules `FinishRemoval`, which empties its slots and closes the gaps. Marked cases keep
 * their slots until then, but `IsBeingRemoved` keeps them out of new triples. `OnLateFrame`
 * repeats the check from time to time and reports a full dock.
 */
#include "puzzle/dock/dock_base.h"

#include "engine/scene/time.h"
#include "pipkin/pools/pool.h"
#include "pipkin/tween/tween.h"
#include "puzzle/data/level_data.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

using Case = SlotBehavior::Case;

namespace {

constexpr float kVanishStagger = 0.05F;
// Counted from the match itself: the third tile starts at 0.1, which leaves it 0.3 before its case
// is released.
constexpr float kRemovalDelay = 0.4F;
constexpr int kFramesBetweenFullChecks = 15;

/// The first three equal neighbours that are not vanishing, or none. With `mustRest`, a moving element can
/// only be the first of them.
SlotableList FindTriple(const std::vector<Case>& cases, bool mustRest) {
  SlotableList run;
  // A vanishing case ends the run and joins none, so equal tiles on either side of it aren't a
  // triple.
  for (const Case& slotCase : cases) {
    const bool continues =
        !run.empty() && slotCase->Behavior->IsSameType(run.front()) && !(mustRest && slotCase->IsMoving);
    if (!continues || slotCase->IsBeingRemoved) run.clear();
    if (!slotCase->IsBeingRemoved) run.push_back(slotCase->Behavior);
    if (std::ssize(run) == Pipkin::LevelData::kSetSize) return run;
  }
  return {};
}

}  // namespace

// A snapshot that shares ownership of the cases, so callers can empty slots while they go through
// it.
std::vector<Case> DockBase::Cases() const {
  std::vector<Case> cases;
  for (const auto slot : slots_) {
    if (slot->IsOccupied()) cases.push_back(slot->GetSlotCase());
  }
  return cases;
}

SlotableList DockBase::Elements() const {
  SlotableList elements;
  for (const Case& slotCase : Cases()) elements.push_back(slotCase->Behavior);
  return elements;
}

bool DockBase::IsAtRest() const { return std::ranges::all_of(Cases(), &SlotCase::IsResting); }

bool DockBase::IsLeaving() const {
  return std::ranges::any_of(Cases(), [](const Case& slotCase) { return slotCase->IsBeingRemoved; });
}

bool DockBase::HasSettled() const {
  return IsAtRest() && engine::Time::Reached(engine::Time::UnscaledNow() - restlessAt_, kSettlingSeconds);
}

int DockBase::GetSlotsAvailable() const { return static_cast<int>(slots_.size() - Cases().size()); }

int DockBase::CountTiles(engine::Ref<TileBehavior> tile) const {
  return static_cast<int>(
      std::ranges::count_if(Elements(), [&](Element element) { return tile->IsSameType(element); }));
}

SlotableList DockBase::GetHintSlots() const {
  SlotableList staying;
  for (const Case& slotCase : Cases()) {
    if (!slotCase->IsBeingRemoved) staying.push_back(slotCase->Behavior);
  }
  SlotableList largest;
  for (const Element member : staying) {
    SlotableList group = staying;
    std::erase_if(group,
                  [&](Element other) { return other->UniqueElementID() != member->UniqueElementID(); });
    // Strictly larger, so a tie keeps the leftmost group: A B B A gives both A.
    if (group.size() > largest.size()) largest = group;
  }
  return largest;
}

int DockBase::CalculateIndexSlots(Element element) const {
  const SlotableList elements = Elements();
  const auto isKin = [&](Element other) { return element->IsSameType(other); };
  // For A A B C, another A gets 2 and a D gets 4. An element's position is its slot's index only
  // while the row has no gaps.
  const auto index =
      std::find_if_not(std::ranges::find_if(elements, isKin), elements.end(), isKin) - elements.begin();
  return index < std::ssize(slots_) ? static_cast<int>(index) : -1;
}

bool DockBase::SubmitToSlot(Element element, bool instant) {
  if (!IsFilled()) {
    const auto slotCase = std::make_shared<SlotCase>(element);
    slotCase->AddTrail(trailPool_->GetPooledObject());
    slotCase->IsMoving = true;
    Insert(slotCase, CalculateIndexSlots(element), instant);
    lastPickedObject_ = element;
    OnElementAdded(element);
    // Tiles in flight count here, so room is made before the triple lands, and the full-dock
    // report below is skipped.
    if (CheckDockMatch(false)) {
      AddTempSlots();
      return true;
    }
  }
  if (IsFilled()) levelController_->OnSlotsFilled();
  return true;
}

void DockBase::Insert(Case slotCase, int index, bool instant) {
  if (IsFilled()) return levelController_->OnSlotsFilled();
  // Each pass puts a case down and picks up the slot's former one, until a free slot yields none:
  // a new A at 2 in A A B C pushes B to 3 and C to 4. The last slot is free here, so the chain
  // ends within the row.
  for (; slotCase; ++index) MoveCase(std::exchange(slotCase, slots_.at(index)->RemoveSlot()), index, instant);
}

void DockBase::MoveCase(Case slotCase, int index, bool instant) {
  if (slotCase->IsFlyingIn()) {
    slots_[index]->Assign(std::move(slotCase), instant);
  } else {
    slots_[index]->AssingFast(std::move(slotCase));
  }
}

// The pass looks as far as the last slot but one. The outlines flash from the last slot that took a case, or
// from the free slot where the pass stopped; a pass that met no free slot leaves every colour alone.
void DockBase::ShiftAllLeft() {
  const int count = static_cast<int>(slots_.size());
  int flashFrom = count;
  for (int index = 0; index < count - 1; ++index) {
    if (slots_[index]->IsOccupied()) continue;
    flashFrom = index;
    // The nearest case to the right fills the gap, which keeps the order: A _ _ B C becomes A B C.
    int next = index + 1;
    while (next < count && !slots_[next]->IsOccupied()) ++next;
    if (next == count) break;
    MoveCase(slots_[next]->RemoveSlot(), index, false);
  }
  for (int index = flashFrom; index < count; ++index) slots_[index]->RestoreColor(engine::Color::White());
}

void DockBase::Release(const SlotCase& slotCase, bool disableBlock) {
  if (lastPickedObject_ == slotCase.Behavior) DisableRevert();
  for (const auto slot : slots_) {
    // Compared by address; a case that has left its slot already is passed over.
    if (slot->GetSlotCase().get() == &slotCase) return slot->RemoveSlot()->Clear(disableBlock);
  }
}

SlotableList DockBase::LastObjects(int count) const {
  SlotableList last;
  for (auto cases = Cases(); !cases.empty() && std::ssize(last) < count; cases.pop_back()) {
    if (!cases.back()->IsBeingRemoved) last.push_back(cases.back()->Behavior);
  }
  return last;
}

SlotableList DockBase::RemoveObjects(int count) {
  const SlotableList removed = LastObjects(count);
  for (const Case& slotCase : Cases()) {
    if (std::ranges::count(removed, slotCase->Behavior) > 0) Release(*slotCase, false);
  }
  ShiftAllLeft();
  SettleIfAtRest();
  return removed;
}

DockBase::Element DockBase::RemoveLastPicked() {
  // Kept first, as `Release` forgets `lastPickedObject_` when it lets this element go.
  const Element element = lastPickedObject_;
  for (const Case& slotCase : Cases()) {
    if (slotCase->Behavior == element) Release(*slotCase, false);
  }
  ShiftAllLeft();
  return element;
}

bool DockBase::CheckDockMatch(bool remove) {
  const SlotableList triple = FindTriple(Cases(), remove);
  if (remove && !triple.empty()) {
    RemoveMatch(triple);
    OnMatchCombined(triple);
  }
  return !triple.empty();
}

void DockBase::RemoveMatch(const SlotableList& charactersToRemove) {
  DisableRevert();
  std::vector<Case> cases = Cases();
  std::erase_if(cases, [&](const Case& slotCase) {
    return std::ranges::count(charactersToRemove, slotCase->Behavior) == 0;
  });
  for (int index = 0; index < std::ssize(cases); ++index) {
    // Marked at once, so that a check during the delay doesn't match the same tiles again.
    cases[index]->IsBeingRemoved = true;
    cases[index]->Behavior->MatchAnimation(float(index) * kVanishStagger);
  }
  PlayMergeSound();
  std::erase_if(delayTweenCase_, [](const auto& removal) { return !removal->IsActive; });
  // The copy of `cases` in the call keeps them alive until it runs.
  delayTweenCase_.push_back(
      Pipkin::Tween::DelayedCall(kRemovalDelay, {this, [this, cases] { FinishRemoval(cases); }}));
}

void DockBase::FinishRemoval(const std::vector<Case>& cases) {
  for (const Case& slotCase : cases) Release(*slotCase, true);
  // The shift comes first because it brings tiles out of the temporary slots on the right, and
  // only free ones can be dropped.
  ShiftAllLeft();
  DropTempSlots(1);
  SettleIfAtRest();
  levelController_->OnMatchCompleted();
}

void DockBase::OnMovementEnded(SlotCase& slotCase, DockMoveType moveType) {
  ILevelController::Current()->Dock()->OnMoveEnded(slotCase, moveType);
}

void DockBase::OnMoveEnded(SlotCase&, DockMoveType) {
  // Checked first, as a new triple is vanishing and so keeps the row from settling below.
  CheckDockMatch(true);
  OnArrivalChecked();
  SettleIfAtRest();
}

void DockBase::SettleIfAtRest() {
  if (!IsAtRest()) return;
  ShiftAllLeft();
  DropTempSlots(AddedDepth());
}

// A triple whose tiles are still sliding together is no loss.
void DockBase::OnLateFrame() {
  if (!IsAtRest()) restlessAt_ = engine::Time::UnscaledNow();
  FitRow();
  if (engine::Time::FrameCount() % kFramesBetweenFullChecks != 0 || IsEmpty()) return;
  // A resting triple is removed; failing that, a full row without even a moving triple is
  // reported.
  if (!CheckDockMatch(true) && IsFilled() && !CheckDockMatch(false)) levelController_->OnSlotsFilled();
}
