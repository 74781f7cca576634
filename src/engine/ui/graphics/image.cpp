/*
 * Draws a sprite in one of five ways, picked by `type`, with a plain rectangle's look where there
 * is no sprite. `Draw` first settles the colour and the sprite to show, then hands over to the
 * shape functions; simple and filled sprites go through `FittedArea`, the others use the full
 * rectangle.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/sprites/sprite.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

Vec2 BorderSize(const Sprite& sprite) {
  return {sprite.border.left + sprite.border.right, sprite.border.top + sprite.border.bottom};
}

/// `area` cut down to `length`, from the edge where a fill starts.
Rect Shortened(const Rect& area, FillOrigin origin, float length) {
  // Right and top move the corner as well as the size, so that the edge where the fill starts
  // stays put.
  switch (origin) {
    case FillOrigin::Left:
      return {area.x, area.y, length, area.height};
    case FillOrigin::Right:
      return {area.Max().x - length, area.y, length, area.height};
    case FillOrigin::Bottom:
      return {area.x, area.y, area.width, length};
    case FillOrigin::Top:
      return {area.x, area.Max().y - length, area.width, length};
  }
  return area;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("disabledSprite", &Image::disabledSprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("artScale", &Image::artScale)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise);
}

void Image::Draw(DrawList& list, Color tint) {
  const Color shade = color * tint;
  const Sprite* shown = ShownSprite();
  const Rect& area = Rectangle().GetRect();
  // Nothing is drawn when fully transparent, but the pointer is still caught, as `Covers` does not
  // look at colour.
  if (shade.a <= 0) return;
  if (type == ImageType::Tiled) return DrawTiled(list, shown, area, shade, artScale);
  if (type == ImageType::SlicedFill) return DrawSlicedFill(list, shown, shade);
  if (type == ImageType::Filled) {
    return DrawFilled(list, shown, FittedArea(shown), shade,
                      {fillMethod, fillOrigin, fillAmount, fillClockwise});
  }
  // Without borders there is nothing to slice, so a sliced image falls back to the simple shape
  // and then honours `preserveAspect` too.
  if (type == ImageType::Simple || !shown || shown->border == Border{}) {
    return DrawSimple(list, shown, FittedArea(shown), shade);
  }
  DrawSliced(list, shown, area, shade, artScale, fillCenter);
}

void Image::DrawSlicedFill(DrawList& list, const Sprite* shown, Color shade) const {
  const Rect& area = Rectangle().GetRect();
  const int axis = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right ? 0 : 1;
  const float length = area.Size()[axis] * Clamp01(fillAmount);
  // Both borders along the fill's axis, capped at the rectangle so that a short track is not
  // overrun.
  const float ends = shown ? std::min(BorderSize(*shown)[axis] * artScale, area.Size()[axis]) : 0;
  if (!(length > 0)) return;
  // A fill too short for its two ends is cut off rather than squeezed, so that it stays inside a round track.
  if (length < ends) list.PushClip(Shortened(area, fillOrigin, length));
  // On a track 100 wide with borders of 20 and 20, a fill of 0.6 is drawn 60 wide, while 0.25 is
  // drawn 40 wide and clipped to 25.
  DrawSliced(list, shown, Shortened(area, fillOrigin, std::max(length, ends)), shade, artScale, fillCenter);
  if (length < ends) list.PopClip();
}

const Sprite* Image::ShownSprite() const {
  // The object's components are looked up only if there is a disabled sprite to swap in.
  const Selectable* control = disabledSprite ? UiNode::Of(GetObject()).control : nullptr;
  return (control && !control->interactable ? disabledSprite : sprite).Get();
}

Vec2 Image::PreferredSize() const {
  // Measured from `sprite` even while the disabled one shows, so that turning a control off does
  // not change its layout.
  if (!sprite || type == ImageType::Tiled) return Vec2(0);
  const bool whole = type == ImageType::Simple || sprite->border == Border{};
  return whole ? sprite->Size() : BorderSize(*sprite) * artScale;
}

Rect Image::FittedArea(const Sprite* shown) const {
  const Rect& area = Rectangle().GetRect();
  if (!preserveAspect || !shown) return area;
  // A 50 by 50 sprite in a 200 by 100 area has room for scales 4 and 2; the smaller wins, giving
  // 100 by 100.
  const Vec2 room = area.Size() / shown->Size();
  const Vec2 size = shown->Size() * std::min(room.x, room.y);
  // The pivot shares out the spare room: at 0.5 the sprite is centred, at 0 it sits at the left
  // and bottom.
  const Vec2 min = area.Min() + (area.Size() - size) * Rectangle().Pivot();
  return Rect::FromCorners(min, min + size);
}

}  // namespace engine
