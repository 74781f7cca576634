#pragma once

#include <vector>

#include "engine/core/rect.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/images/svg_artwork.h"
#include "engine/render/images/texture.h"

namespace engine {

/// A picture with a pivot, a border and a size in the world. It is what .svg, .png and .jpg files load as.
class Sprite final : public Texture {
 public:
  /// The whole of what the texture shows now. It stays until it is given to `Destroy`.
  static Ref<Sprite> Create(const Texture& texture, Vec2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100);

  using Texture::Texture;

  Border border;
  /// 0..1 from the bottom left.
  Vec2 pivot{0.5F, 0.5F};
  float pixelsPerUnit = 100;

  /// In world units, about the pivot.
  Rect Bounds() const { return AreaOf(Size() / pixelsPerUnit); }
  /// The same for another size.
  Rect AreaOf(Vec2 size) const { return Rect::FromCorners(-pivot * size, (1.0F - pivot) * size); }

  /// Gives the sprite another outline than its rectangle. Points are in its pixels, from the bottom left.
  /// Triangles that are incomplete or name a missing point are refused, with an error.
  void OverrideGeometry(std::vector<Vec2> points, std::vector<std::uint16_t> triangles);

  /// Adds its outline at its own size in the world.
  void Draw(DrawList& list, Color color) const;

 private:
  std::vector<Vec2> points_;
  std::vector<std::uint16_t> triangles_;
};

/// Lets picture files load as sprites.
void RegisterSpriteImporters();

}  // namespace engine
