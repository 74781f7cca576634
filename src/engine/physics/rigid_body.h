#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object by forces and gravity, in the fixed steps. It neither turns nor collides.
class RigidBody : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81F, 0};

  static void Describe(Type<RigidBody>& type);

  float mass = 1;
  bool useGravity = true;
  Vec3 velocity{0};

  /// The force acts during the next fixed step.
  void AddForce(Vec3 force) { force_ += force; }

 private:
  void OnFixedStep() override;

  Vec3 force_{0};
};

}  // namespace engine
