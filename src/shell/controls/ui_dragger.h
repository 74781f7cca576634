#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

/// A pager: drags its target sideways, and lets it snap to a whole page within a quarter of a second.
class UIDragger : public engine::Component,
                  public engine::IDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IEndDragHandler {
 public:
  static void Describe(engine::Type<UIDragger>& type);

  engine::Ref<engine::Transform> DragTarget;
  /// The bounds of the place that it snaps to, unless it is `Looped`.
  float MinX = -1;
  float MaxX = -1;
  /// The width of a page.
  float DeltaLimit = 1000;
  /// Local units to a pixel of drag.
  float DragResistance = 1;
  bool Looped = true;

  void OnDrag(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  void FakeSwipeLeft();
  void FakeSwipeRight();
  /// Jumps to the page at 0.
  void ResetContent();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void FakeSwipe(float pixels);
  void MoveTargetTo(float x);
  /// Aims at the page that a push in that direction reaches from `x`.
  void AimAtPage(float x, bool rightwards);

  engine::Vec2 startDragPositon_{0};
  engine::Vec3 startDragObjectPosition_{0};
  /// Where the snap starts, and where it ends.
  engine::Vec3 endDragObjectPosition_{0};
  engine::Vec3 endTargetVector_{0};
  bool isDraging_ = false;
  double startTime_ = 0;
};
