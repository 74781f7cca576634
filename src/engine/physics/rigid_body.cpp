/*
 * Turns the force gathered since the last step into velocity, then into movement.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine {

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("mass", &RigidBody::mass)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("velocity", &RigidBody::velocity);
}

void RigidBody::OnFixedStep() {
  constexpr float kLightest = 1e-7F;
  // The exchange empties `force_`, so a push acts for one step. A mass of zero divides by
  // `kLightest`.
  const Vec3 pushed = std::exchange(force_, {}) / std::max(mass, kLightest);
  velocity += (useGravity ? pushed + kGravity : pushed) * Time::kFixedStep;
  GetTransform().SetPosition(GetTransform().Position() + velocity * Time::kFixedStep);
}

}  // namespace engine
