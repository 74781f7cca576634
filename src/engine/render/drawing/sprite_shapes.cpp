/*
 * Turns a sprite and a local rectangle into quads or a triangle fan for the draw list. Sliced and
 * tiled drawing fall back to the simple quad when there is no sprite, and slicing also does so
 * without borders. A filled shape is first worked out in the unit square, then turned to its
 * origin, and only then scaled to the rectangle. Vertices are built in fixed arrays on the stack.
 */
#include "engine/render/drawing/sprite_shapes.h"

#include <array>

#include "engine/render/sprites/sprite.h"

namespace engine {
namespace {

/// Beyond this many to a side, tiles grow instead of multiplying.
constexpr float kMostTiles = 128;

const Artwork* ArtOf(const Sprite* sprite) { return sprite ? sprite->Art() : nullptr; }

std::array<Vertex, 4> Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color) {
  return {{{{min, 0}, uvMin, color},
           {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color},
           {{max, 0}, uvMax, color},
           {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color}}};
}

/// A convex or star-shaped part of the unit square, as a fan about its first point. It is worked out for
/// `FillOrigin::Bottom` and turned afterwards.
struct Fan {
  // The centre and up to nine rim points: a full circle in steps of 45 degrees has both 0 and 360.
  std::array<Vec2, 10> points;
  std::size_t count = 0;

  void Add(Vec2 point) { points[count++] = point; }
};

// Angles are in degrees, counterclockwise from the right; `reach` is the distance from the centre
// to the rim along each axis.
struct Dial {
  Vec2 center;
  Vec2 reach;
  float clockwiseStart;
  float sweep;
};

Dial DialOf(FillMethod method) {
  if (method == FillMethod::Radial90) return {{0, 0}, {1, 1}, 90, 90};
  if (method == FillMethod::Radial180) return {{0.5F, 0}, {0.5F, 1}, 180, 180};
  return {{0.5F, 0.5F}, {0.5F, 0.5F}, 270, 360};
}

Fan FanOf(const Fill& fill) {
  const float amount = Clamp01(fill.amount);
  if (fill.method == FillMethod::Linear) return {{{{0, 0}, {1, 0}, {1, amount}, {0, amount}}}, 4};
  const Dial dial = DialOf(fill.method);
  Fan fan;
  fan.Add(dial.center);
  // Runs one step past the share, and the minimum below pulls that last point back to its exact
  // edge. A `Radial90` at 0.75 gives 0, 45 and 67.5 degrees. Steps of 45 also put a point on every
  // corner passed, so the straight rim follows the square.
  for (float step = 0; step < dial.sweep * amount + 45; step += 45) {
    const float turned = std::min(step, dial.sweep * amount);
    // Counterclockwise starts at the far end of the sweep and comes back towards `clockwiseStart`.
    const float angle = glm::radians(dial.clockwiseStart - (fill.clockwise ? turned : dial.sweep - turned));
    const Vec2 ray{std::cos(angle), std::sin(angle)};
    // Dividing by the larger part pushes the ray from the circle out to the square.
    fan.Add(dial.center + dial.reach * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  }
  return fan;
}

Vec2 TurnedTo(FillOrigin origin, Vec2 point) {
  // Each pass is a quarter turn clockwise, taking (0.5, 0) to (0, 0.5), so this relies on the
  // order of `FillOrigin`.
  for (int turn = 0; turn < int(origin); ++turn) point = {point.y, 1 - point.x};
  return point;
}

}  // namespace

void DrawSimple(DrawList& list, const Sprite* sprite, const Rect& area, Color color) {
  list.AddQuad(ArtOf(sprite), area, color);
}

void DrawSliced(DrawList& list, const Sprite* sprite, const Rect& area, Color color, float unitSize,
                bool fillCenter) {
  if (!sprite || sprite->border == Border{}) return DrawSimple(list, sprite, area, color);
  if (area.width <= 0 || area.height <= 0) return;
  const Vec2 low{sprite->border.left, sprite->border.bottom};
  const Vec2 high{sprite->border.right, sprite->border.top};
  // The floor avoids dividing by zero on an axis without borders. Borders of 20 and 20 in a width
  // of 30 give 0.75, and the smaller axis then sets one unit for both.
  const Vec2 fitting = area.Size() / glm::max(low + high, 1e-6F);
  const float unit = std::min({unitSize, fitting.x, fitting.y});
  const Vec2 at[] = {area.Min(), area.Min() + low * unit, area.Max() - high * unit, area.Max()};
  const Vec2 uv[] = {Vec2(0), low / sprite->Size(), 1.0F - high / sprite->Size(), Vec2(1)};

  std::array<Vertex, 36> corners;
  auto end = corners.begin();
  for (int cell = 0; cell < 9; ++cell) {
    if (cell == 4 && !fillCenter) continue;
    const int x = cell % 3, y = cell / 3;
    const auto quad = Quad({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}, {uv[x].x, uv[y].y},
                           {uv[x + 1].x, uv[y + 1].y}, Color32::From(color));
    end = std::ranges::copy(quad, end).out;
  }
  list.AddQuads(sprite->Art(), Vec2(unit), {corners.begin(), end});
}

void DrawTiled(DrawList& list, const Sprite* sprite, const Rect& area, Color color, float unitSize) {
  if (!sprite) return DrawSimple(list, sprite, area, color);
  // A side of 1000 with tiles of 4 would need 250, so the tile grows to 7.8125.
  const Vec2 tile = glm::max(sprite->Size() * unitSize, area.Size() / kMostTiles);
  for (int row = 0; row * tile.y < area.height; ++row) {
    for (int column = 0; column * tile.x < area.width; ++column) {
      const Vec2 min = area.Min() + tile * Vec2(column, row);
      const Vec2 max = glm::min(area.Min() + tile * Vec2(column + 1, row + 1), area.Max());
      // A cut tile shows a matching part of the art: 20 left of a tile of 40 ends at 0.5.
      list.AddQuads(sprite->Art(), tile / sprite->Size(),
                    Quad(min, max, {}, (max - min) / tile, Color32::From(color)));
    }
  }
}

void DrawFilled(DrawList& list, const Sprite* sprite, const Rect& area, Color color, const Fill& fill) {
  static constexpr std::uint16_t kTriangles[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,
                                                 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
  // Written this way round, the test also turns away NaN.
  if (!(fill.amount > 0)) return;
  const Fan fan = FanOf(fill);
  std::array<Vertex, 10> vertices;
  for (std::size_t index = 0; index < fan.count; ++index) {
    // The same point places the vertex and picks the art, so the picture stays upright whatever
    // the origin.
    const Vec2 uv = TurnedTo(fill.origin, fan.points[index]);
    vertices[index] = {{area.Min() + area.Size() * uv, 0}, uv, Color32::From(color)};
  }
  // A fan of n points has n - 2 triangles: 6 indices for the linear quad, 24 for ten points.
  list.AddMesh(ArtOf(sprite), sprite ? area.Size() / sprite->Size() : Vec2(1), {vertices.data(), fan.count},
               {kTriangles, (fan.count - 2) * 3});
}

}  // namespace engine
