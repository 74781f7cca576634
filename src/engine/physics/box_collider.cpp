#include "engine/physics/box_collider.h"

#include <limits>

#include "engine/render/drawing/live_list.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// The stretch of a ray that lies inside the box.
struct Passage {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();

  /// Narrows it to where the ray is within `reach` of the box's middle along one axis.
  void Narrow(float start, float speed, float reach) {
    if (speed == 0) {
      if (std::abs(start) > reach) leave = -1;
      return;
    }
    const float middle = -start / speed;
    enter = std::max(enter, middle - reach / std::abs(speed));
    leave = std::min(leave, middle + reach / std::abs(speed));
  }
};

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("isTrigger", &BoxCollider::isTrigger);
}

/// The ray is only turned into the box's axes, never scaled, so a box scaled to nothing along z still works.
std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
  const Transform& transform = GetTransform();
  const Quat unturn = glm::conjugate(transform.Rotation());
  const Vec3 start = unturn * (ray.origin - transform.TransformPoint(center));
  const Vec3 speed = unturn * ray.direction;
  const Vec3 reach = glm::abs(size * transform.WorldScale()) / 2.0F;
  Passage passage;
  for (int axis = 0; axis < 3; ++axis) passage.Narrow(start[axis], speed[axis], reach[axis]);
  if (passage.enter < 0 || passage.enter > passage.leave) return std::nullopt;
  return passage.enter;
}

void BoxCollider::OnEnable() { LiveList<BoxCollider>::Add(*this); }

void BoxCollider::OnDisable() { LiveList<BoxCollider>::Remove(*this); }

}  // namespace engine
