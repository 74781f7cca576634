#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Turns its object anticlockwise on real time, so also while the game stands still.
class VantorRotateUIObject : public engine::Component {
 public:
  static void Describe(engine::Type<VantorRotateUIObject>& type);

  /// Degrees a second.
  float speed = 90;

  void SetSpeed(float newSpeed) { speed = newSpeed; }

 private:
  void OnLateFrame() override;
};

/// Turns its object on game time.
class SpriteRotator : public engine::Component {
 public:
  static void Describe(engine::Type<SpriteRotator>& type);

  /// Degrees a second.
  float rotationSpeed = 90;
  bool counterClockwise = true;

 private:
  void OnFrame() override;
};

/// Spins its object about the upright axis, like a coin.
class Rotate : public engine::Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Vec3 angle_{0};
};
