/*
 * Describes the fields shared by graphics and gives the default hit test, a padded rectangle.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/canvas/canvas.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("material", &Graphic::material);
}

Ref<Canvas> Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Covers(Vec2 local) const {
  const Rect& area = Rectangle().GetRect();
  // With a padding of 10, a rectangle from 0 to 100 catches from -10 to 110.
  return Rect::FromCorners(area.Min() - raycastPadding, area.Max() + raycastPadding).Contains(local);
}

}  // namespace engine
