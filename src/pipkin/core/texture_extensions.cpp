/*
 * Draws shapes into a texture. Each call takes the pixels as a bitmap, plots points in it and
 * hands the whole bitmap back once at the end.
 */
#include "pipkin/core/texture_extensions.h"

#include "engine/core/rounding.h"
#include "engine/render/images/texture.h"

namespace Pipkin::TextureExtensions {
namespace {

void Plot(engine::Bitmap& pixels, int x, int y, engine::Color color) {
  if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return;
  // Bitmap rows run the other way: with a height of 4, y 0 lands in row 3.
  pixels.At(x, pixels.Height() - 1 - y) = engine::Color32::From(color);
}

}  // namespace

void DrawLine(engine::Texture& texture, engine::Vec2 p1, engine::Vec2 p2, engine::Color color) {
  engine::Bitmap pixels = texture.Pixels();
  // One step for each pixel of the longer axis leaves no gaps: (0, 0) to (6, 3) takes six steps.
  const int steps = engine::CeilToInt(std::max(std::abs(p2.x - p1.x), std::abs(p2.y - p1.y)));
  for (int step = 0; step <= steps; ++step) {
    const engine::Vec2 point = engine::Lerp(p1, p2, engine::InverseLerp(0, float(steps), float(step)));
    Plot(pixels, engine::RoundToInt(point.x), engine::RoundToInt(point.y), color);
  }
  texture.SetPixels(std::move(pixels));
}

void DrawBigDot(engine::Texture& texture, int x, int y, int radius, engine::Color color) {
  engine::Bitmap pixels = texture.Pixels();
  for (int up = -radius; up <= radius; ++up) {
    for (int right = -radius; right <= radius; ++right) {
      // Trims the square to a disc. Radius 1 leaves a cross of five pixels, and radius 0 a single
      // one.
      if (std::hypot(right, up) <= radius) Plot(pixels, x + right, y + up, color);
    }
  }
  texture.SetPixels(std::move(pixels));
}

}  // namespace Pipkin::TextureExtensions
