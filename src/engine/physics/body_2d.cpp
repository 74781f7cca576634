/*
 * Moves the object by velocity times the fixed step's length, leaving z as it is.
 */
#include "engine/physics/body_2d.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine {

void Body2D::Describe(Type<Body2D>& type) { type.Field("velocity", &Body2D::velocity); }

void Body2D::OnFixedStep() {
  GetTransform().SetPosition(GetTransform().Position() + Vec3(velocity * Time::kFixedStep, 0));
}

}  // namespace engine
