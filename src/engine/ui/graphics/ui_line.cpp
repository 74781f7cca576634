/*
 * Draws a line as one capsule per joined pair of points, each a batch of quads with a solid core
 * and a fringe one pixel wide, and lets the round ends overlap to form the joints.
 */
#include "engine/ui/graphics/ui_line.h"

#include "engine/render/drawing/draw_list.h"

namespace engine {
namespace {

constexpr int kCapSteps = 6;

/// A stroke with half a disc at each end, whose edge fades out over `fringe`.
void DrawCapsule(DrawList& list, Vec2 from, Vec2 to, float radius, float fringe, Color color) {
  constexpr int kPoints = 2 * (kCapSteps + 1);
  const float heading = std::atan2(to.y - from.y, to.x - from.x);
  const auto rim = [&](int index, float reach, Color shade) {
    // Indices 0 to 6 go round `to` and 7 to 13 round `from`; the remainder turns 14 into 0 and
    // closes the outline.
    const int end = index % kPoints / (kCapSteps + 1);
    const float angle = heading + kPi * (end - 0.5F + float(index % (kCapSteps + 1)) / kCapSteps);
    const Vec2 point = (end == 0 ? to : from) + Vec2(std::cos(angle), std::sin(angle)) * reach;
    return Vertex{Vec3(point, 0), Vec2(0.5F), Color32::From(shade)};
  };
  // Centres the fade on the true edge: radius 4 with fringe 1 is solid up to 3.5 and clear at 4.5.
  const float solid = std::max(radius - fringe / 2, 0.0F);
  const Color clear = color.WithAlpha(0);
  std::array<Vertex, std::size_t{8} * kPoints> corners;
  for (int index = 0; index < kPoints; ++index) {
    // Within a cap both centres coincide, so the inner quad is a triangle; the steps 6 to 7 and 13
    // to 0 span the stroke's length.
    const Vertex quads[] = {rim(index, 0, color),
                            rim(index, solid, color),
                            rim(index + 1, solid, color),
                            rim(index + 1, 0, color),
                            rim(index, solid, color),
                            rim(index, solid + fringe, clear),
                            rim(index + 1, solid + fringe, clear),
                            rim(index + 1, solid, color)};
    std::ranges::copy(quads, corners.begin() + std::ptrdiff_t{8} * index);
  }
  list.AddQuads(nullptr, Vec2(1), corners);
}

}  // namespace

void UiLine::Describe(Type<UiLine>& type) {
  type.Base<Graphic>()
      .Field("points", &UiLine::points)
      .Field("thickness", &UiLine::thickness)
      .Field("inPairs", &UiLine::inPairs);
}

void UiLine::Draw(DrawList& list, Color tint) {
  const float pixel = 1 / std::max(list.PixelsPerUnit().x, 1e-3F);
  // In pairs `end` is 1, 3, 5, so an odd last point is not drawn.
  for (std::size_t end = 1; end < points.size(); end += inPairs ? 2 : 1) {
    DrawCapsule(list, points[end - 1], points[end], thickness / 2, pixel, color * tint);
  }
}

}  // namespace engine
