/*
 * Settle has each live virtual camera write its size and position to its real camera, by way of an
 * enabled confiner if there is one. Later ones in the list overwrite earlier ones.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/drawing/live_list.h"
#include "engine/scene/transform.h"

namespace engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Field("camera", &VirtualCamera::camera)
      .Field("orthographicSize", &VirtualCamera::orthographicSize)
      .Field("narrowestAspect", &VirtualCamera::narrowestAspect);
}

void VirtualCamera::OnEnable() { LiveList<VirtualCamera>::Add(*this); }
void VirtualCamera::OnDisable() { LiveList<VirtualCamera>::Remove(*this); }

void VirtualCamera::Drive() const {
  const Ref<Camera> real = camera ? camera : Camera::Main();
  if (!real) return;
  // With a narrowest aspect of 1.6 on a screen of 0.8, the size doubles and the width is kept.
  // This comes before the confiner, as ViewSizeAt reads the new size.
  real->orthographicSize = orthographicSize * std::max(1.0F, narrowestAspect / real->Aspect());
  Vec3 position = GetTransform().Position();
  if (const auto confiner = GetComponent<CameraConfiner>(); confiner && confiner->Enabled()) {
    // For a camera that looks straight along z, this is the distance to the plane at z 0.
    position = {confiner->Confine(position, real->ViewSizeAt(-position.z)), position.z};
  }
  real->GetTransform().SetPosition(position);
}

void CameraConfiner::Describe(Type<CameraConfiner>& type) { type.Field("bounds", &CameraConfiner::bounds); }

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 viewSize) const {
  // A view larger than the bounds has no leeway on that axis, so the clamp gives the centre.
  const Vec2 leeway = glm::max(bounds.Size() - viewSize, 0.0F) / 2.0F;
  return glm::clamp(center, bounds.Center() - leeway, bounds.Center() + leeway);
}

void VirtualCameraSystem::Settle() {
  for (const auto& virtualCamera : LiveList<VirtualCamera>::Items()) virtualCamera->Drive();
}

}  // namespace engine
