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

void UIDragger::OnCreate() { EndDragObjectPosition = EndTargetVector = DragTarget->LocalPosition(); }

void UIDragger::OnFrame() {
  const auto progress = float((Time::Now() - StartTime) / kSnapSeconds);
  if (!IsDraging && progress > 0) DragTarget->SetLocalPosition(Lerp(EndDragObjectPosition, EndTargetVector, progress));
}

void UIDragger::OnBeginDrag(PointerEvent& event) {
  StartDragPositon = event.position;
  StartDragObjectPosition = DragTarget->LocalPosition();
  IsDraging = true;
}

void UIDragger::OnDrag(PointerEvent& event) {
  MoveTargetTo(StartDragObjectPosition.x + (event.position.x - StartDragPositon.x) * DragResistance);
}

void UIDragger::OnEndDrag(PointerEvent& event) {
  IsDraging = false;
  StartTime = Time::Now();
  EndDragObjectPosition = DragTarget->LocalPosition();
  AimAtPage(EndDragObjectPosition.x + event.delta.x, EndDragObjectPosition.x > StartDragObjectPosition.x);
}

void UIDragger::FakeSwipeLeft() { FakeSwipe(-kFakeSwipePixels); }

void UIDragger::FakeSwipeRight() { FakeSwipe(kFakeSwipePixels); }

void UIDragger::FakeSwipe(float pixels) {
  StartTime = Time::Now() - kFakeSwipeHeadStart;
  StartDragPositon = Vec2(0);
  StartDragObjectPosition = EndDragObjectPosition = DragTarget->LocalPosition();
  MoveTargetTo(StartDragObjectPosition.x + pixels * DragResistance);
  AimAtPage(DragTarget->LocalPosition().x + pixels, pixels > 0);
}

void UIDragger::ResetContent() {
  MoveTargetTo(0);
  EndDragObjectPosition = EndTargetVector = DragTarget->LocalPosition();
}

void UIDragger::MoveTargetTo(float x) {
  const Vec3 position = DragTarget->LocalPosition();
  DragTarget->SetLocalPosition({x, position.y, position.z});
}

void UIDragger::AimAtPage(float x, bool rightwards) {
  const float page = float(RoundToInt((x + (rightwards ? kPush : -kPush)) / DeltaLimit)) * DeltaLimit;
  EndTargetVector = EndDragObjectPosition;
  EndTargetVector.x = Looped ? page : std::min(std::max(page, MinX), MaxX);
}
