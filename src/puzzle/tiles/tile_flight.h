#pragma once

#include <functional>

#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

/// A tile's way into the dock or back: it jumps up at a tilt, then flies while it shrinks to its new size.
/// Both halves are one case, so killing it stops the whole flight.
class TileFlight final : public Pipkin::TweenCase {
 public:
  static constexpr float kLiftTime = 0.05F;
  static constexpr float kDuration = 0.2F;

  /// `destination` is asked at each step, for a slot may be sliding.
  TileFlight(engine::Transform& tile, engine::Transform& visuals, std::function<engine::Vec3()> destination,
             float visualsScale);

  bool Validate() const override { return tile_ && visuals_; }
  void Invoke(float deltaTime) override;
  void DefaultComplete() override { Show(1, 1); }

 private:
  /// Each from 0 to 1.
  void Show(float lifted, float flown) const;

  engine::Ref<engine::Transform> tile_;
  engine::Ref<engine::Transform> visuals_;
  std::function<engine::Vec3()> destination_;
  engine::Transform::Pose start_;
  engine::Vec3 startVisualsScale_;
  engine::Vec3 endVisualsScale_;
  engine::Quat tilt_;
};
