#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

/// Wire shapes in the engine's gizmo lines. Each leaves the gizmo colour as it found it.
namespace KVX_Framework::AdvancedGizmos {

using engine::Color;
using engine::Vec3;

inline constexpr Color kWhite = Color::White();
inline constexpr Vec3 kUp{0, 1, 0};

void Point(Vec3 position, Color color = kWhite, float size = 1);
void Bounds(Vec3 center, Vec3 extents, Color color = kWhite);
void LocalCube(const engine::Mat4& space, Vec3 size, Color color = kWhite, Vec3 center = {});
void LocalCube(const engine::Transform& space, Vec3 size, Color color = kWhite, Vec3 center = {});
void Circle(Vec3 position, Vec3 up = kUp, Color color = kWhite, float radius = 1);
void Cylinder(Vec3 start, Vec3 end, Color color = kWhite, float radius = 1);
void Cone(Vec3 position, Vec3 direction = kUp, Color color = kWhite, float angle = 45);
void Arrow(Vec3 position, Vec3 direction, Color color = kWhite);
void Capsule(Vec3 start, Vec3 end, Color color = kWhite, float radius = 1);

// Only an editor shows these two; in the game they do nothing.
inline void TextPoint(Vec3 /*position*/, std::string_view /*text*/) {}
inline void BracketIndicator(Vec3 /*start*/, Vec3 /*end*/, std::string_view /*text*/, Color /*color*/,
                             float /*spacing*/ = 1, float /*arrowSize*/ = 2) {}

}  // namespace KVX_Framework::AdvancedGizmos
