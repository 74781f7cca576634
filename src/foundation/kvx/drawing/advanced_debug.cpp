/*
 * Turns each call into one wire shape made of debug lines. A short-lived WireShapes works out the
 * geometry and hands straight lines to a pen, which adds the colour, duration and depth test. No
 * state is kept between calls.
 */
#include "foundation/kvx/drawing/advanced_debug.h"

#include "engine/render/lines/debug_lines.h"
#include "engine/scene/transform.h"
#include "foundation/kvx/drawing/wire_shapes.h"

namespace KVX_Framework::AdvancedDebug {
namespace {

WireShapes Shapes(Color color, Lasting lasting) {
  // Captures by value, since the pen is used after this function's parameters are gone.
  return WireShapes([=](Vec3 from, Vec3 to) {
    engine::DebugLines::Draw(from, to, color, lasting.duration, lasting.depthTest);
  });
}

// All four channels count, so black with an alpha of 1 sums to 1 and stays black.
Color OrWhite(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10F ? kWhite : c; }

}  // namespace

void Point(Vec3 position, Color color, float size, Lasting lasting) {
  Shapes(OrWhite(color), lasting).Point(position, size);
}

void Circle(Vec3 position, Vec3 up, Color color, float radius, Lasting lasting) {
  Shapes(OrWhite(color), lasting).Circle(position, up, radius);
}

void Bounds(Vec3 center, Vec3 extents, Color color, Lasting lasting) {
  // Half sizes become full ones: extents of (1, 2, 3) give a box of (2, 4, 6). The identity matrix
  // keeps the centre in world space.
  LocalCube(engine::Mat4(1), extents * 2.0F, color, center, lasting);
}

void LocalCube(const engine::Mat4& space, Vec3 size, Color color, Vec3 center, Lasting lasting) {
  Shapes(color, lasting).Box(space, center, size);
}

void LocalCube(const engine::Transform& space, Vec3 size, Color color, Vec3 center, Lasting lasting) {
  LocalCube(space.LocalToWorld(), size, color, center, lasting);
}

void WireSphere(Vec3 position, Color color, float radius, Lasting lasting) {
  Shapes(color, lasting).Sphere(position, radius);
}

void Cylinder(Vec3 start, Vec3 end, Color color, float radius, Lasting lasting) {
  Shapes(color, lasting).Cylinder(start, end, radius);
}

void Cone(Vec3 position, Vec3 direction, Color color, float angle, Lasting lasting) {
  Shapes(color, lasting).Cone(position, direction, angle);
}

void Arrow(Vec3 position, Vec3 direction, Color color, Lasting lasting) {
  // A direction 4 long gets a head 1 long.
  Shapes(color, lasting).Arrow(position, direction, 0.25F);
}

void Capsule(Vec3 start, Vec3 end, Color color, float radius, Lasting lasting) {
  Shapes(color, lasting).Capsule(start, end, radius, 4);
}

void DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius, Lasting lasting) {
  // Two sides leave out the end rings that four sides bring.
  Shapes(color, lasting).Capsule(start, end, radius, 2);
}

}  // namespace KVX_Framework::AdvancedDebug
