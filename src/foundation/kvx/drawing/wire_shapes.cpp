/*
 * Reduces each shape to calls of the pen with two end points. Round shapes go through Arc, which
 * needs two vectors at right angles, and Across supplies such vectors for a given axis. Larger
 * shapes are put together from smaller ones: an arrow ends in a cone, and a cone has circles.
 */
#include "foundation/kvx/drawing/wire_shapes.h"

#include <array>

namespace KVX_Framework {
namespace {

using engine::Vec3;

constexpr Vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// A zero vector stands in for a direction too short to normalize, which would otherwise divide by
// zero or nearly so.
Vec3 Unit(Vec3 direction) { return glm::length(direction) > 0.00001F ? glm::normalize(direction) : Vec3(0); }

/// Four unit vectors across `axis`: two opposite ones, then the two at right angles to those.
std::array<Vec3, 4> Across(Vec3 axis) {
  axis = Unit(axis);
  // The cross product of nearly parallel vectors almost vanishes, so the helper axis is z only
  // while `axis` leans away from it. For the axis (0, 0, 1) the helper is x, and `first` becomes
  // (0, -1, 0).
  const Vec3 first = Unit(glm::cross(std::abs(axis.z) < 0.7F ? kAxes[2] : kAxes[0], axis));
  const Vec3 second = glm::cross(axis, first);
  return {first, -first, second, -second};
}

}  // namespace

void WireShapes::Arc(Vec3 center, Vec3 from, Vec3 toward, float degrees, int segments) const {
  const auto at = [&](int step) {
    // Dividing by the segment count puts the last step exactly at `degrees`: 90 degrees in 25
    // segments are steps of 3.6.
    const float angle = glm::radians(degrees) * static_cast<float>(step) / static_cast<float>(segments);
    return center + from * std::cos(angle) + toward * std::sin(angle);
  };
  for (int step = 0; step < segments; ++step) line_(at(step), at(step + 1));
}

void WireShapes::Point(Vec3 position, float size) const {
  for (const Vec3& axis : kAxes) line_(position + axis * size / 2.0F, position - axis * size / 2.0F);
}

void WireShapes::Box(const engine::Mat4& space, Vec3 center, Vec3 size) const {
  // The three bits of a corner's number say on which side it lies along each axis.
  const auto corner = [&](int bits) {
    // Corner 5 has bits 0 and 2 set, so its side is (1, 0, 1) and its offset is (0.5, -0.5, 0.5)
    // times the size.
    const Vec3 side(bits & 1, bits >> 1 & 1, bits >> 2 & 1);
    return Vec3(space * engine::Vec4(center + (side - 0.5F) * size, 1));
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Going only from a clear bit to a set one draws each of the 12 edges once.
      if ((bits & axis) == 0) line_(corner(bits), corner(bits | axis));
    }
  }
}

void WireShapes::Circle(Vec3 position, Vec3 up, float radius) const {
  const auto across = Across(up);
  // Entries 0 and 2 are at right angles; entry 1 is merely the opposite of entry 0.
  Arc(position, across[0] * radius, across[2] * radius, 360, 90);
}

void WireShapes::Sphere(Vec3 position, float radius) const {
  for (int axis = 0; axis < 3; ++axis)
    Arc(position, kAxes[axis] * radius, kAxes[(axis + 1) % 3] * radius, 360, 36);
}

void WireShapes::Cylinder(Vec3 start, Vec3 end, float radius) const {
  for (const Vec3& center : {start, end, (start + end) / 2.0F}) Circle(center, end - start, radius);
  const auto across = Across(end - start);
  for (const Vec3& side : across) line_(start + side * radius, end + side * radius);
  for (const Vec3& center : {start, end}) {
    for (const Vec3& side : {across[0], across[2]}) line_(center - side * radius, center + side * radius);
  }
}

void WireShapes::Cone(Vec3 apex, Vec3 direction, float angle) const {
  constexpr float kWidest = 89.9F;  // At a right angle the edges would never reach the base.
  // At 45 degrees the radius equals the length of `direction`.
  const float radius = glm::length(direction) * std::tan(glm::radians(std::min(angle, kWidest)));
  for (const Vec3& side : Across(direction)) line_(apex, apex + direction + side * radius);
  Circle(apex + direction, direction, radius);
  Circle(apex + direction / 2.0F, direction, radius / 2);
}

void WireShapes::Arrow(Vec3 position, Vec3 direction, float head) const {
  line_(position, position + direction);
  // The head's apex is the arrow's tip and its direction points back, so the base lies behind the
  // tip.
  Cone(position + direction, -direction * head, 15);
}

void WireShapes::Capsule(Vec3 start, Vec3 end, float radius, int sides) const {
  const Vec3 axis = Unit(end - start);
  // `start` and `end` are the outer tips, so the cap centres move inward. With a length of 10 and
  // a radius of 2 the straight part is 6 long. The limit of half the length stops the centres from
  // passing each other.
  const Vec3 inward = axis * std::min(radius, glm::distance(start, end) / 2);
  start += inward;
  end -= inward;
  if (sides == 4) {
    Circle(start, axis, radius);
    Circle(end, axis, radius);
  }
  for (int i = 0; i < sides; ++i) {
    // The first two entries of Across are opposite, which keeps a two-sided outline in one plane.
    const Vec3 side = Across(axis)[i] * radius;
    line_(start + side, end + side);
    Arc(start, side, -axis * radius, 90, 25);
    Arc(end, side, axis * radius, 90, 25);
  }
}

}  // namespace KVX_Framework
