/*
 * Draws wire shapes through the engine's gizmo lines. WireShapes works out the geometry, and the
 * pen made here lends its colour to the shared gizmo state for the length of one line. Unlike
 * Point and Circle among the debug shapes, these use an all-zero colour as it is.
 */
#include "foundation/kvx/drawing/advanced_gizmos.h"

#include <utility>

#include "engine/render/lines/debug_lines.h"
#include "engine/scene/transform.h"
#include "foundation/kvx/drawing/wire_shapes.h"

namespace KVX_Framework::AdvancedGizmos {
namespace {

WireShapes Shapes(Color color) {
  return WireShapes([color](Vec3 from, Vec3 to) {
    // Swapped for each line, so the caller's colour is back in place between the lines of a shape
    // too.
    const Color previous = std::exchange(engine::Gizmos::color, color);
    engine::Gizmos::DrawLine(from, to);
    engine::Gizmos::color = previous;
  });
}

}  // namespace

void Point(Vec3 position, Color color, float size) { Shapes(color).Point(position, size); }

void Bounds(Vec3 center, Vec3 extents, Color color) {
  // LocalCube wants full sizes, and extents are half of them.
  LocalCube(engine::Mat4(1), extents * 2.0F, color, center);
}

void LocalCube(const engine::Mat4& space, Vec3 size, Color color, Vec3 center) {
  Shapes(color).Box(space, center, size);
}

void LocalCube(const engine::Transform& space, Vec3 size, Color color, Vec3 center) {
  LocalCube(space.LocalToWorld(), size, color, center);
}

void Circle(Vec3 position, Vec3 up, Color color, float radius) { Shapes(color).Circle(position, up, radius); }

void Cylinder(Vec3 start, Vec3 end, Color color, float radius) { Shapes(color).Cylinder(start, end, radius); }

void Cone(Vec3 position, Vec3 direction, Color color, float angle) {
  Shapes(color).Cone(position, direction, angle);
}

// A direction 3 long gets a head just under 1 long.
void Arrow(Vec3 position, Vec3 direction, Color color) { Shapes(color).Arrow(position, direction, 0.333F); }

void Capsule(Vec3 start, Vec3 end, Color color, float radius) {
  Shapes(color).Capsule(start, end, radius, 4);
}

}  // namespace KVX_Framework::AdvancedGizmos
