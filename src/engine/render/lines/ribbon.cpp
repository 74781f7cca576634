/*
 * Turns a row of points into a strip of triangles. Each point gives a section of four vertices
 * across the band, and each section after the first is joined to the one before by three quads.
 * The outer vertices are clear, so blending between them and the core smooths the edges.
 */
#include "engine/render/lines/ribbon.h"

namespace engine {
namespace {

/// Across the band: the clear rim, both sides of the solid core, the other rim.
constexpr int kAcross = 4;
// Indices have 16 bits, so 16384 points of four vertices are the limit; `DrawRibbon` cuts off the
// rest.
constexpr std::size_t kMostPoints = 65536 / kAcross;

// A unit vector a quarter turn left of the direction: (0, 0) to (2, 0) gives (0, 1). Points that
// coincide give zero, not a division by zero.
Vec2 LeftOf(Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2(0);
}

/// The sideways step that keeps the band's width through a bend; limited, so that a sharp bend grows no
/// spike.
Vec2 Mitre(std::span<const RibbonPoint> points, std::size_t index) {
  const Vec2 here = points[index].position;
  const Vec2 before = index > 0 ? LeftOf(points[index - 1].position, here) : Vec2(0);
  const Vec2 after = index + 1 < points.size() ? LeftOf(here, points[index + 1].position) : Vec2(0);
  // A straight run gives the normal itself, a right angle a step of length 1.41. At either end one
  // normal is zero, which leaves the other unchanged. The floor of 0.5 keeps the step from
  // exceeding 2.
  return (before + after) / std::max(1 + glm::dot(before, after), 0.5F);
}

void AddSection(std::vector<Vertex>& vertices, const RibbonPoint& point, Vec2 side, float along,
                float pixel) {
  // The rims straddle the true edge: a width of 3 pixels has a core of 2 and reaches out to 4.
  // Below one pixel the core vanishes and the line fades instead, so half a pixel draws at half
  // the alpha.
  const float core = std::max(point.width - pixel, 0.0F) / 2;
  const Color32 solid = Color32::From(point.color.WithAlpha(point.color.a * Clamp01(point.width / pixel)));
  const Vec3 step{side, 0};
  vertices.insert(vertices.end(), {{point.position - step * (core + pixel), {along, 0}, {}},
                                   {point.position - step * core, {along, 0}, solid},
                                   {point.position + step * core, {along, 1}, solid},
                                   {point.position + step * (core + pixel), {along, 1}, {}}});
}

void JoinSections(std::vector<std::uint16_t>& triangles, int firstVertex) {
  for (int at = firstVertex; at < firstVertex + kAcross - 1; ++at) {
    for (const int step : {0, 1, kAcross + 1, 0, kAcross + 1, kAcross}) triangles.push_back(at + step);
  }
}

}  // namespace

void DrawRibbon(DrawList& list, const Artwork* artwork, std::span<const RibbonPoint> points) {
  // A single point would divide by zero in `along`. The negated comparison also turns away NaN.
  if (points.size() < 2 || !(list.PixelsPerUnit().y > 0)) return;
  points = points.first(std::min(points.size(), kMostPoints));
  static std::vector<Vertex> vertices;
  static std::vector<std::uint16_t> triangles;
  vertices.clear();
  triangles.clear();
  for (std::size_t index = 0; index < points.size(); ++index) {
    const float along = float(index) / float(points.size() - 1);
    AddSection(vertices, points[index], Mitre(points, index), along, 1 / list.PixelsPerUnit().y);
    if (index > 0) JoinSections(triangles, int(index - 1) * kAcross);
  }
  const float widest = std::ranges::max(points, {}, &RibbonPoint::width).width;
  list.AddMesh(artwork, Vec2(artwork ? widest / artwork->Size().y : widest), vertices, triangles);
}

}  // namespace engine
