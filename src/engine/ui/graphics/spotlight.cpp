/*
 * Darkens its rectangle except for a soft-edged rounded hole over another object, and lets the
 * pointer through that hole. `Draw` and `Covers` both work out the hole's bounds and radius anew,
 * so the two follow it as it moves. Drawing lays rings of quads between contours, from the clear
 * edge outwards.
 */
#include "engine/ui/graphics/spotlight.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/ui/canvas/canvas_space.h"

namespace engine {
namespace {

constexpr int kPointsPerCorner = 13;
constexpr int kPoints = 4 * kPointsPerCorner;
/// The fade is drawn in this many bands, to ease it in and out.
constexpr int kBands = 4;

/// The outline of a rounded rectangle, moved outwards by `offset`, in one colour.
struct Contour {
  Rect area;
  float radius;
  float offset;
  Color color;

  Vertex At(int index) const {
    // The index wraps, so that the last quad of a ring, which asks for `kPoints`, joins up with
    // point 0.
    const int corner = index % kPoints / kPointsPerCorner;
    const float angle =
        (float(corner) + float(index % kPointsPerCorner) / (kPointsPerCorner - 1.0F)) * kPi / 2;
    const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
    const Vec2 center = area.Center() + side * (area.Size() / 2.0F - radius);
    const Vec2 point = center + Vec2(std::cos(angle), std::sin(angle)) * (radius + offset);
    return {Vec3(point, 0), Vec2(0.5F), Color32::From(color)};
  }
};

void DrawBand(DrawList& list, const Contour& inner, const Contour& outer) {
  std::array<Vertex, std::size_t{4} * kPoints> corners;
  for (int index = 0; index < kPoints; ++index) {
    const Vertex quad[] = {inner.At(index), outer.At(index), outer.At(index + 1), inner.At(index + 1)};
    std::ranges::copy(quad, corners.begin() + std::ptrdiff_t{4} * index);
  }
  list.AddQuads(nullptr, Vec2(1), corners);
}

}  // namespace

void Spotlight::Describe(Type<Spotlight>& type) {
  type.Base<Graphic>()
      .Field("hole", &Spotlight::hole)
      .Field("cornerRadius", &Spotlight::cornerRadius)
      .Field("softness", &Spotlight::softness);
}

void Spotlight::Draw(DrawList& list, Color tint) {
  const Rect& whole = Rectangle().GetRect();
  const Color shade = color * tint;
  if (!HasHole()) return list.AddQuad(nullptr, whole, shade);
  const Rect area = BoundsIn(Rectangle(), *hole);
  const auto contour = [&](float share) {
    // The four bands meet at shares 0.25, 0.5 and 0.75, with opacities of about 0.16, 0.5 and
    // 0.84.
    const float opacity = glm::smoothstep(0.0F, 1.0F, share);
    return Contour{area, RadiusFor(area), softness * share, shade.WithAlpha(shade.a * opacity)};
  };
  Contour beyond = contour(1);
  // Far enough to pass every corner of the rectangle wherever the hole lies, even outside it; the
  // clip cuts off the excess.
  beyond.offset += glm::length(whole.Size()) + glm::distance(whole.Center(), area.Center());

  list.PushClip(whole);
  for (float band = 0; band < kBands; ++band)
    DrawBand(list, contour(band / kBands), contour((band + 1) / kBands));
  DrawBand(list, contour(1), beyond);
  list.PopClip();
}

bool Spotlight::Covers(Vec2 local) const {
  if (!Graphic::Covers(local)) return false;
  if (!HasHole()) return true;
  const Rect area = BoundsIn(Rectangle(), *hole);
  const float radius = RadiusFor(area);
  const Vec2 outside = glm::abs(local - area.Center()) - (area.Size() / 2.0F - radius);
  // For a 100 by 60 hole with radius 10, a point (48, 28) from the centre leaves (8, 8), about
  // 11.3 long, and is caught; (48, 20) leaves 8 and passes through. The faded rim counts as
  // covered.
  return glm::length(glm::max(outside, 0.0F)) > radius;
}

bool Spotlight::HasHole() const { return hole && hole->GetObject().ActiveInHierarchy(); }

float Spotlight::RadiusFor(const Rect& area) const {
  // Capped at half the shorter side, so that opposite corners cannot overlap.
  return std::min({cornerRadius, area.width / 2, area.height / 2});
}

}  // namespace engine
