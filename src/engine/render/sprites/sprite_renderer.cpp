/*
 * Places a sprite in the world by its draw mode. Bounds and drawing take the same local area and
 * flipped transform, so a change to either must suit both.
 */
#include "engine/render/sprites/sprite_renderer.h"

#include "engine/render/drawing/sprite_shapes.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::Bounds() const {
  const Mat4 toWorld = FlippedTransform();
  const Rect area = LocalArea();
  const Vec2 center = toWorld * Vec4(area.Center(), 0, 1);
  // Half of each side, turned into the world and made positive, adds up to the half size. An area
  // of 2 by 1 turned by 90 degrees gives (0.5, 1).
  const Vec2 extent = (glm::abs(toWorld[0] * area.width) + glm::abs(toWorld[1] * area.height)) / 2.0F;
  return Rect::FromCorners(center - extent, center + extent);
}

void SpriteRenderer::Draw(DrawList& list) {
  const Sprite* shown = sprite.Get();
  if (!shown) return;
  // Without a flip the transform already set on the list stays in use.
  if (flipX || flipY) list.SetTransform(FlippedTransform());
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return shown->Draw(list, color);
    case SpriteDrawMode::Sliced:
      return DrawSliced(list, shown, LocalArea(), color, 1 / shown->pixelsPerUnit);
    case SpriteDrawMode::Tiled:
      return DrawTiled(list, shown, LocalArea(), color, 1 / shown->pixelsPerUnit);
  }
}

Rect SpriteRenderer::LocalArea() const {
  if (!sprite) return {};
  return drawMode == SpriteDrawMode::Simple ? sprite->Bounds() : sprite->AreaOf(size);
}

Mat4 SpriteRenderer::FlippedTransform() const {
  Mat4 toWorld = GetTransform().LocalToWorld();
  // Negating a column mirrors that axis about the pivot, since the translation column is
  // untouched.
  if (flipX) toWorld[0] *= -1;
  if (flipY) toWorld[1] *= -1;
  return toWorld;
}

}  // namespace engine
