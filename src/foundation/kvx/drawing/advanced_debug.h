/*
 * Offers wire shapes that go out as debug lines, with defaults so that a call can be as short as a
 * position. The implementation passes the lasting unchanged to the lines of a shape.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

/// Wire shapes in the engine's debug lines.
namespace KVX_Framework::AdvancedDebug {

using engine::Color;
using engine::Vec3;

struct Lasting {
  /// In seconds; 0 is one frame.
  float duration = 0;
  bool depthTest = true;
};

inline constexpr Color kWhite = Color::White();
inline constexpr Vec3 kUp{0, 1, 0};

// These two take a colour that is all zeros for white.
void Point(Vec3 position, Color color = kWhite, float size = 1, Lasting lasting = {});
void Circle(Vec3 position, Vec3 up = kUp, Color color = kWhite, float radius = 1, Lasting lasting = {});

// `extents` reach from the centre to the faces, half of what LocalCube takes as `size`.
void Bounds(Vec3 center, Vec3 extents, Color color = kWhite, Lasting lasting = {});
// `center` and `size` are in the coordinates of `space`, so its rotation and scale act on both.
void LocalCube(const engine::Mat4& space, Vec3 size, Color color = kWhite, Vec3 center = {},
               Lasting lasting = {});
void LocalCube(const engine::Transform& space, Vec3 size, Color color = kWhite, Vec3 center = {},
               Lasting lasting = {});
void WireSphere(Vec3 position, Color color = kWhite, float radius = 1, Lasting lasting = {});
void Cylinder(Vec3 start, Vec3 end, Color color = kWhite, float radius = 1, Lasting lasting = {});
// The length of `direction` is the cone's height; `angle` is in degrees from the axis to the edge.
void Cone(Vec3 position, Vec3 direction = kUp, Color color = kWhite, float angle = 45, Lasting lasting = {});
void Arrow(Vec3 position, Vec3 direction, Color color = kWhite, Lasting lasting = {});
void Capsule(Vec3 start, Vec3 end, Color color = kWhite, float radius = 1, Lasting lasting = {});
void DebugCapsule2D(Vec3 start, Vec3 end, Color color = kWhite, float radius = 1, Lasting lasting = {});

}  // namespace KVX_Framework::AdvancedDebug
