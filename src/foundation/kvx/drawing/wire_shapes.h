#pragma once

#include <functional>

#include "engine/core/math.h"

namespace KVX_Framework {

/// Breaks shapes into straight lines for a pen. A direction of almost no length counts as none, and what
/// depends on it shrinks to a point.
class WireShapes {
 public:
  using Vec3 = engine::Vec3;
  using Pen = std::function<void(Vec3 from, Vec3 to)>;

  explicit WireShapes(Pen pen) : line_(std::move(pen)) {}

  void Point(Vec3 position, float size) const;
  void Box(const engine::Mat4& space, Vec3 center, Vec3 size) const;
  void Circle(Vec3 position, Vec3 up, float radius) const;
  void Sphere(Vec3 position, float radius) const;
  void Cylinder(Vec3 start, Vec3 end, float radius) const;
  void Cone(Vec3 apex, Vec3 direction, float angle) const;
  /// `head` is the share of the direction that the head is long.
  void Arrow(Vec3 position, Vec3 direction, float head) const;
  /// `sides` is 4, or 2 for an outline in one plane.
  void Capsule(Vec3 start, Vec3 end, float radius, int sides) const;

 private:
  /// From `center + from` towards `center + toward`, which is a quarter turn on.
  void Arc(Vec3 center, Vec3 from, Vec3 toward, float degrees, int segments) const;

  Pen line_;
};

}  // namespace KVX_Framework
