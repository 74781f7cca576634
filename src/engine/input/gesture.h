#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/types/type.h"

namespace engine {

class Camera;

struct Finger {
  int id = 0;
  Vec2 position;
  Vec2 lastPosition;
};

/// What some fingers did together in this frame, in screen pixels. Without fingers, nothing moves.
class Gesture {
 public:
  explicit Gesture(std::vector<Finger> fingers = {}) : fingers_(std::move(fingers)) {}

  const std::vector<Finger>& Fingers() const { return fingers_; }
  bool IsEmpty() const { return fingers_.empty(); }

  Vec2 Center() const { return CenterOf(&Finger::position); }
  Vec2 LastCenter() const { return CenterOf(&Finger::lastPosition); }

  /// The fingers' spread last frame over their spread now: below 1 while they part. When they have no spread,
  /// the wheel gives 1 + `wheelSensitivity` away from the player, and 1 - `wheelSensitivity` towards them.
  float PinchRatio(float wheelSensitivity = 0) const;

 private:
  Vec2 CenterOf(Vec2 Finger::*place) const;
  float SpreadOf(Vec2 Finger::*place) const;

  std::vector<Finger> fingers_;
};

/// Turns screen positions into places on the world's plane at one z.
struct ScreenDepth {
  static void Describe(Type<ScreenDepth>& type);

  /// The main camera when none.
  Ref<Camera> camera;
  float depth = 0;

  /// The origin when there is no camera, or it looks along the plane.
  Vec3 Convert(Vec2 screen) const;
  Vec3 ConvertDelta(Vec2 from, Vec2 to) const { return Convert(to) - Convert(from); }
};

}  // namespace engine
