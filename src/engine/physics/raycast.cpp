/*
 * Tests a ray against the live colliders on the masked layers and sorts the hits by distance.
 */
#include "engine/physics/raycast.h"

#include "engine/render/drawing/live_list.h"

namespace engine {

std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask) {
  std::vector<RaycastHit> hits;
  for (const Ref<BoxCollider> collider : LiveList<BoxCollider>::Items()) {
    // Masking with 31 keeps the shift within an int's bits; a mask of 4 takes layer 2.
    if (!(layerMask >> (collider->GetObject().layer & 31) & 1)) continue;
    if (const auto distance = collider->Raycast(ray))
      hits.push_back({collider, *distance, ray.PointAt(*distance)});
  }
  // Stable, so ties keep the list's order.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask) {
  const auto hits = RaycastAll(ray, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
