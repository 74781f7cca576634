/*
 * Converts between world, viewport and screen points, and builds the matrix that takes the world
 * to clip space. The conversions and the matrix take the view's extent from ViewSizeAt, so
 * orthographic and perspective cameras share nearly all of the code. Enabled cameras sit in a live
 * list, which Main searches by tag.
 */
#include "engine/render/cameras/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/drawing/live_list.h"
#include "engine/render/images/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clears", &Camera::clears)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : LiveList<Camera>::Items()) {
    if (camera->GetObject().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Vec2Int Camera::PixelSize() const { return targetTexture ? Vec2Int(targetTexture->Size()) : Screen::Size(); }

float Camera::Aspect() const { return float(PixelSize().x) / float(PixelSize().y); }

Vec3 Camera::Forward() const { return GetTransform().Rotation() * Vec3(0, 0, 1); }

// Size 5 at aspect 2 gives 20 by 10 at any distance; a perspective view of 60 degrees is about
// 11.5 high at distance 10, and grows in proportion.
Vec2 Camera::ViewSizeAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return 2 * halfHeight * Vec2(Aspect(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 local{(Vec2(viewport) - 0.5F) * ViewSizeAt(viewport.z), viewport.z};
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
  const Vec2 view = ViewSizeAt(local.z);
  // A perspective view has no extent at distance 0, so the centre is given instead of dividing by
  // zero.
  return {view.y == 0 ? Vec2(0.5F) : Vec2(local) / view + 0.5F, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
  // A second point one unit deeper gives the direction: rays are parallel when orthographic, and
  // spread out in perspective.
  return {origin, glm::normalize(ScreenToWorldPoint({screen, nearClipPlane + 1}) - origin)};
}

Mat4 Camera::WorldToClip() const {
  // A frustum is defined by its extent on the near plane; for an orthographic view the distance
  // makes no difference.
  const Vec2 half = ViewSizeAt(nearClipPlane) / 2.0F;
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  // Read from the right: the position is undone first, then the rotation.
  return project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane) *
         glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                        -GetTransform().Position());
}

void Camera::OnEnable() { LiveList<Camera>::Add(*this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(*this); }

}  // namespace engine
