#pragma once

#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"

namespace engine {

struct RaycastHit {
  Ref<BoxCollider> collider;
  float distance = 0;
  Vec3 point;
};

/// Every enabled collider that the ray enters, nearest first; at equal distances, the one enabled first.
/// `layerMask` has a bit for each layer of objects.
std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask = -1);

/// The nearest of them.
std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask = -1);

}  // namespace engine
