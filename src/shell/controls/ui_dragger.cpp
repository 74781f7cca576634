/*
 * While a drag lasts, the pointer moves the target directly. Its end records where the target was
 * let go and which page to aim at, and OnFrame then interpolates between those two places. A fake
 * swipe prepares the same state without a pointer.
 */
#include "shell/controls/ui_dragger.h"

#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "engine/ui/events/pointer_event.h"

using namespace engine;

namespace {

constexpr double kSnapSeconds = 0.25;
/// Added in the direction of a drag, so that a short one turns the page.
constexpr float kPush = 400;
constexpr float kFakeSwipePixels = 25;
constexpr double kFakeSwipeHeadStart = 0.1;

}  // namespace

void UIDragger::Describe(Type<UIDragger>& type) {
  type.Field("DragTarget", &UIDragger::DragTarget)
      .Field("MinX", &UIDragger::MinX)
      .Field("MaxX", &UIDragger::MaxX)
      .Field("DeltaLimit", &UIDragger::DeltaLimit)
      .Field("DragResistance", &UIDragger::DragResistance)
      .Field("Looped", &UIDragger::Looped)
      .Operation("FakeSwipeLeft", &UIDragger::FakeSwipeLeft)
      .Operation("FakeSwipeRight", &UIDragger::FakeSwipeRight)
      .Operation("ResetContent", &UIDragger::ResetContent);
}

// With both ends equal, OnFrame keeps the target where it was authored until the first swipe.
void UIDragger::OnCreate() { endDragObjectPosition_ = endTargetVector_ = DragTarget->LocalPosition(); }

void UIDragger::OnFrame() {
  const auto progress = float((Time::Now() - startTime_) / kSnapSeconds);
  // This write goes on after the snap is over, so a position set from elsewhere does not last. To
  // move the target for good, change both ends as well, as ResetContent does.
  if (!isDraging_ && progress > 0)
    DragTarget->SetLocalPosition(Lerp(endDragObjectPosition_, endTargetVector_, progress));
}

void UIDragger::OnBeginDrag(PointerEvent& event) {
  startDragPositon_ = event.position;
  startDragObjectPosition_ = DragTarget->LocalPosition();
  isDraging_ = true;
}

void UIDragger::OnDrag(PointerEvent& event) {
  // Measured from the start of the drag and not from the last event: at a DragResistance of 0.5, a
  // pointer 200 pixels away puts the target 100 units away, however many events came between.
  MoveTargetTo(startDragObjectPosition_.x + (event.position.x - startDragPositon_.x) * DragResistance);
}

void UIDragger::OnEndDrag(PointerEvent& event) {
  isDraging_ = false;
  startTime_ = Time::Now();
  endDragObjectPosition_ = DragTarget->LocalPosition();
  // The last pointer movement is added as a little momentum. A target let go exactly where it
  // started counts as moved leftwards.
  AimAtPage(endDragObjectPosition_.x + event.delta.x, endDragObjectPosition_.x > startDragObjectPosition_.x);
}

void UIDragger::FakeSwipeLeft() { FakeSwipe(-kFakeSwipePixels); }

void UIDragger::FakeSwipeRight() { FakeSwipe(kFakeSwipePixels); }

void UIDragger::FakeSwipe(float pixels) {
  // Dating the start back by 0.1 of the 0.25 seconds makes the snap begin 40 percent of the way
  // along.
  startTime_ = Time::Now() - kFakeSwipeHeadStart;
  startDragPositon_ = Vec2(0);
  // The snap starts from the place before the nudge below, which serves only to work out the aim.
  startDragObjectPosition_ = endDragObjectPosition_ = DragTarget->LocalPosition();
  MoveTargetTo(startDragObjectPosition_.x + pixels * DragResistance);
  AimAtPage(DragTarget->LocalPosition().x + pixels, pixels > 0);
}

void UIDragger::ResetContent() {
  MoveTargetTo(0);
  endDragObjectPosition_ = endTargetVector_ = DragTarget->LocalPosition();
}

void UIDragger::MoveTargetTo(float x) {
  const Vec3 position = DragTarget->LocalPosition();
  DragTarget->SetLocalPosition({x, position.y, position.z});
}

void UIDragger::AimAtPage(float x, bool rightwards) {
  // With pages 1000 wide, a rightward x of 150 becomes 550 / 1000 and rounds to the page at 1000,
  // while an x of 50 becomes 450 / 1000 and returns to 0.
  const float page = float(RoundToInt((x + (rightwards ? kPush : -kPush)) / DeltaLimit)) * DeltaLimit;
  endTargetVector_ = endDragObjectPosition_;
  endTargetVector_.x = Looped ? page : std::min(std::max(page, MinX), MaxX);
}
