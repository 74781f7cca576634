/*
 * Draws the `uvRect` part of a texture as one quad over the rectangle, or a plain one without a
 * texture.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/images/texture.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Draw(DrawList& list, Color tint) {
  const Rect& area = Rectangle().GetRect();
  if (!texture) return list.AddQuad(nullptr, area, color * tint);
  const auto corner = [&](Vec2 share) {
    return Vertex{Vec3(area.Min() + area.Size() * share, 0), uvRect.Min() + uvRect.Size() * share,
                  Color32::From(color * tint)};
  };
  const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  // The absolute value allows a mirrored `uvRect`, and the floor of 1 keeps the division below
  // from meeting zero.
  const Vec2 shown = glm::max(glm::abs(texture->Size() * uvRect.Size()), 1.0F);
  list.AddQuads(texture->Art(), area.Size() / shown, corners);
}

}  // namespace engine
