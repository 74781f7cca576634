/*
 * Gathers the hits of each enabled raycaster whose object has an active camera, by casting a ray
 * through the screen position.
 */
#include "engine/ui/events/world_raycaster.h"

#include "engine/physics/raycast.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawing/live_list.h"

namespace engine {

std::vector<RaycastResult> WorldRaycaster::RaycastAll(Vec2 position) {
  std::vector<RaycastResult> results;
  for (const auto raycaster : LiveList<WorldRaycaster>::Items()) {
    const auto camera = raycaster->GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // The culling mask keeps out colliders on layers that the camera does not draw.
    for (const RaycastHit& hit :
         engine::RaycastAll(camera->ScreenPointToRay(position), camera->cullingMask)) {
      results.push_back({hit.collider->GetObject(), camera});
    }
  }
  // Hits stay grouped by camera, in the order of the live list; they are not sorted across
  // cameras.
  return results;
}

void WorldRaycaster::OnEnable() { LiveList<WorldRaycaster>::Add(*this); }

void WorldRaycaster::OnDisable() { LiveList<WorldRaycaster>::Remove(*this); }

}  // namespace engine
