// The dock's row of slots: its layout, the temporary slots and the extra one.

#include "engine/core/random.h"
#include "engine/prelude.h"
#include "pipkin/core/vector_extensions.h"
#include "pipkin/pools/pool.h"
#include "pipkin/pools/pool_manager.h"
#include "pipkin/tween/tween.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/i_level_controller.h"

using engine::Vec3;

namespace {

constexpr int kTempRun = Pipkin::LevelData::kSetSize;
// AddTempSlots adds nothing once the row holds this many runs, and DisposeQuickly asks for this
// many to be dropped, so that covers all that can have been added.
constexpr int kMostTempRuns = 2;
constexpr float kExtraSlotTime = 0.1F;

}  // namespace

void DockBase::Describe(engine::Type<DockBase>& type) {
  type.Field("trailPrefab", &DockBase::trailPrefab)
      .Field("positionYCurve", &DockBase::positionYCurve)
      .Field("slotPrefab", &DockBase::slotPrefab);
}

// The layout comes last because PlaceOf takes the slot size from levelController_ and the height
// and depth from the first of slots_. Both must be set by then, with at least one slot found.
void DockBase::Init(engine::Ref<ILevelController> levelController) {
  levelController_ = levelController;
  defaultContainerPosition_ = GetTransform().Position();
  lastPickedObject_ = nullptr;
  trailPool_ = Pipkin::Pool::Create(trailPrefab, "Trail_" + trailPrefab->Name());
  slots_ = GetComponentsInChildren<SlotBehavior>();
  std::ranges::stable_sort(slots_, std::greater{}, [](auto slot) { return slot->Position().x; });
  LayOutSlots();
}

void DockBase::Unload() {
  // The pointer is emptied as the pool is destroyed, so a second call does nothing.
  if (trailPool_) Pipkin::PoolManager::DestroyPool(std::exchange(trailPool_, nullptr));
}

// Centres `extent` slots on x = 0 and squeezes them into the width of `span` full slots when there
// are more. With extent and span 7, index 0 lies 3 slot widths left of the centre. With extent 10
// and span 7 the step shrinks to 0.7 of a width, so index 0 lies 4.5 * 0.7 = 3.15 widths left.
// `extent` must not be zero.
Vec3 DockBase::PlaceOf(int index, int extent, int span) const {
  const float step = levelController_->Scaler()->SlotSize().x * std::min(1.0F, float(span) / float(extent));
  return Pipkin::SetX(slots_.front()->Position(), (float(index) + 0.5F - float(extent) / 2) * step);
}

void DockBase::InitSlot(SlotBehavior& slot, int index, int slotCount) const {
  slot.Init(index, PlaceOf(index, slotCount, slotCount), {levelController_->Scaler()->SlotSize(), 0});
}

void DockBase::LayOutSlots() {
  laidExtent_ = kSlotCount;
  for (int index = 0; index < std::ssize(slots_); ++index) InitSlot(*slots_[index], index, kSlotCount);
}

// A quick player can fill temporary slots while a triple leaves, and lose with them full.
void DockBase::FitRow() {
  // Empty slots at the far end are not given room. With 7 lasting slots and 3 temporary ones, of
  // which the first two are occupied, the extent is 9 and the step 7/9 of a slot.
  const int span = VisibleSlotCount();
  int extent = std::ssize(slots_);
  while (extent > span && !slots_[extent - 1]->IsOccupied()) --extent;
  // An unchanged extent must not restart the slides, since ChangePosition kills the one under way.
  if (extent == laidExtent_) return;
  laidExtent_ = extent;
  for (int index = 0; index < std::ssize(slots_); ++index) {
    const auto slot = slots_[index];
    // Only x changes. A temporary slot stands where an anchor would be, so its height and depth
    // can differ from those of the first slot, which PlaceOf returns.
    slot->ChangePosition(Pipkin::SetX(slot->Position(), PlaceOf(index, extent, span).x));
  }
}

void DockBase::PlayAppearAnimation() {
  HideSlots();
  for (const auto slot : slots_) {
    slot->Appear({0.3F, engine::Random::Range(0.0F, 0.2F)})->SetEasing(Pipkin::Ease::Type::CubicOut);
  }
}

void DockBase::HideSlots() {
  // This takes away the extra slot as well as temporary ones. The remaining slots are then laid
  // out again for the usual count, because they may have been moved aside or squeezed.
  if (std::ssize(slots_) > kSlotCount) {
    while (std::ssize(slots_) > kSlotCount) DropLastSlot();
    LayOutSlots();
  }
  for (const auto slot : slots_) slot->Hide();
}

void DockBase::DisposeQuickly() {
  Pipkin::KillActive(std::exchange(delayTweenCase_, {}));
  // A stopped routine never reaches its own EndStep, so the step that AddExtraSlot began is ended
  // here. The check has to come before Stop.
  if (extraSlotRoutine_.IsRunning()) RaycastController::EndStep(RaycastController::Step::ExtraPlace);
  extraSlotRoutine_.Stop();
  lastPickedObject_ = nullptr;
  for (const auto slot : slots_) slot->Clear();
  DropTempSlots(kMostTempRuns);
}

void DockBase::SetOverlayPosition() {
  GetTransform().SetPosition(Pipkin::SetZ(defaultContainerPosition_, 1));
}

void DockBase::SetDefaultPosition() { GetTransform().SetPosition(defaultContainerPosition_); }

int DockBase::VisibleSlotCount() const {
  return static_cast<int>(std::ranges::count_if(slots_, [](auto slot) { return !slot->IsTemp(); }));
}

// Rounds up, so a run that is partly dropped still counts: with runs of three, 4 temporary slots
// give (4 + 2) / 3 = 2. It reaches 0 only when no temporary slot is left.
int DockBase::AddedDepth() const {
  return (static_cast<int>(slots_.size()) - VisibleSlotCount() + kTempRun - 1) / kTempRun;
}

// Each new slot is placed from the last two in the row, so at least two must exist, and a slot
// added here serves as a base for the next.
void DockBase::AddTempSlots() {
  if (AddedDepth() >= kMostTempRuns) return;
  for (int added = 0; added < kTempRun; ++added)
    slots_.push_back(SlotBehavior::GetTempSlot(*slots_.back(), *slots_.end()[-2]));
}

// One triple can earn two runs, so a quick player may be left with tiles in them. Those must not be lost.
void DockBase::DropTempSlots(int runs) {
  // Slots go one at a time from the back, where the temporary ones are. The AddedDepth test keeps
  // lasting slots from being dropped when fewer temporary ones exist than were asked for.
  for (int left = runs * kTempRun; left > 0 && AddedDepth() > 0 && !IsFilled(); --left) DropLastSlot();
}

void DockBase::DropLastSlot() {
  slots_.back()->Clear();
  engine::Destroy(slots_.back()->GetObject());
  slots_.pop_back();
}

void DockBase::AddExtraSlot() {
  RaycastController::BeginStep(RaycastController::Step::ExtraPlace);
  extraSlotRoutine_ = Pipkin::Tween::InvokeCoroutine(SpawnExtraSlotWhenSettled());
}

// Waits until the temporary slots are gone, because the new slot joins the end of the row and
// DropLastSlot would otherwise take it before them.
engine::Routine DockBase::SpawnExtraSlotWhenSettled() {
  while (AddedDepth() > 0) co_await engine::NextFrame{};
  SpawnExtraSlot();
  co_await engine::Seconds{kExtraSlotTime};
  RaycastController::EndStep(RaycastController::Step::ExtraPlace);
}

void DockBase::SpawnExtraSlot() {
  const int count = static_cast<int>(slots_.size()) + 1;
  // Recorded here so that FitRow finds the new row already laid out.
  laidExtent_ = count;
  // The row grows evenly to both sides: going from 7 slots to 8, the first moves from 3 to 3.5
  // widths left of the centre, and the new one comes in 3.5 to the right.
  for (int index = 0; index < count - 1; ++index) slots_[index]->ChangePosition(PlaceOf(index, count, count));
  const auto slot = engine::Instantiate(slotPrefab, GetTransform())->GetComponent<SlotBehavior>();
  // Must precede Appear, which sets the local scale to zero; Init records that scale.
  InitSlot(*slot, count - 1, count);
  slot->Appear({kExtraSlotTime, 0.025F});
  slots_.push_back(slot);
}
