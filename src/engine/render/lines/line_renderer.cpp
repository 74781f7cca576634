/*
 * Blends width and colour along a path by distance travelled, then hands the points to
 * `DrawRibbon`. `LineRenderer` feeds `DrawBand` a fixed list of points.
 */
#include "engine/render/lines/line_renderer.h"

#include "engine/render/lines/ribbon.h"
#include "engine/render/sprites/sprite.h"

namespace engine {

void BandRenderer::Describe(Type<BandRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &BandRenderer::sprite)
      .Field("startWidth", &BandRenderer::startWidth)
      .Field("endWidth", &BandRenderer::endWidth)
      .Field("startColor", &BandRenderer::startColor)
      .Field("endColor", &BandRenderer::endColor);
}

void BandRenderer::DrawBand(DrawList& list, std::span<const Vec3> positions) const {
  const auto step = [&](std::size_t to) {
    return to > 0 ? glm::distance(positions[to - 1], positions[to]) : 0;
  };
  float length = 0;
  for (std::size_t index = 0; index < positions.size(); ++index) length += step(index);
  // Covers no points, a single one and points that all coincide, and keeps the division below from
  // being by zero.
  if (length == 0) return;

  // Kept between calls to reuse its memory, so two bands cannot be built at the same time.
  static std::vector<RibbonPoint> points;
  points.clear();
  float share = 0;
  for (std::size_t index = 0; index < positions.size(); ++index) {
    // Points at 0, 1 and 4 on a line get the shares 0, 0.25 and 1, however unevenly they are
    // spaced.
    share += step(index) / length;
    points.push_back(
        {positions[index], Lerp(startWidth, endWidth, share), Lerp(startColor, endColor, share)});
  }
  DrawRibbon(list, sprite ? sprite->Art() : nullptr, points);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<BandRenderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  if (useWorldSpace) list.SetTransform(Mat4(1));
  DrawBand(list, positions);
}

}  // namespace engine
