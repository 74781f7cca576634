/*
 * Converts between screen points and rectangles by casting a ray onto the rectangle's plane, then
 * moving the hit into local units. Each step passes on an empty result, so a point that cannot be
 * mapped counts as outside.
 */
#include "engine/ui/canvas/canvas_space.h"

#include "engine/render/cameras/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

Vec2 WorldToScreenPoint(Ref<Camera> camera, Vec3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rectangle, Vec2 screenPoint,
                                                       Ref<Camera> camera) {
  // Overlay world units are pixels, so the ray starts at the pixel itself and runs straight along
  // z.
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), {0, 0, 1}};
  const Vec3 normal = rectangle.Rotation() * Vec3(0, 0, 1);
  const float slope = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable crossing, and the division below would blow
  // up.
  if (std::abs(slope) < 1e-6F) return std::nullopt;
  // The factor may be negative, so an overlay rectangle at z -5 is still met.
  return ray.origin + ray.direction * (glm::dot(rectangle.Position() - ray.origin, normal) / slope);
}

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rectangle, Vec2 screenPoint,
                                                       Ref<Camera> camera) {
  const auto world = ScreenPointToWorldPointInRectangle(rectangle, screenPoint, camera);
  const Vec3 scale = rectangle.WorldScale();
  // A rectangle scaled to zero has no inverse to map the point back with.
  if (!world || scale.x == 0 || scale.y == 0) return std::nullopt;
  return rectangle.InverseTransformPoint(*world);
}

bool RectangleContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint, Ref<Camera> camera) {
  const auto local = ScreenPointToLocalPointInRectangle(rectangle, screenPoint, camera);
  return local && rectangle.GetRect().Contains(*local);
}

Vec2 ScreenCenterOf(const RectTransform& rectangle) {
  const auto canvas = rectangle.GetComponentInParent<Canvas>();
  const Vec3 center = rectangle.TransformPoint(Vec3(rectangle.GetRect().Center(), 0));
  return WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, center);
}

Rect BoundsIn(const Transform& space, const RectTransform& rectangle) {
  const auto corners = rectangle.WorldCorners();
  Vec2 min = space.InverseTransformPoint(corners[0]);
  // Starting from a corner, not from zero, keeps the origin out of the box unless the rectangle
  // reaches it.
  Vec2 max = min;
  for (const Vec3& corner : corners) {
    const Vec2 local = space.InverseTransformPoint(corner);
    min = glm::min(min, local);
    max = glm::max(max, local);
  }
  return Rect::FromCorners(min, max);
}

}  // namespace engine
