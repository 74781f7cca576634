#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Fills its rectangle with `color` except for a hole with a soft edge, and catches the pointer everywhere
/// but in the hole.
class Spotlight final : public Graphic {
 public:
  static void Describe(Type<Spotlight>& type);

  /// Any rectangle in the same world units. While it is none or inactive there is no hole.
  Ref<RectTransform> hole;
  /// No more than half the hole's shorter side is used, so by default a square hole is a circle.
  float cornerRadius = 10000;
  /// The width of the fade, which lies outside the hole.
  float softness = 40;

  void Draw(DrawList& list, Color tint) override;
  bool Covers(Vec2 local) const override;

 private:
  bool HasHole() const;
  float RadiusFor(const Rect& area) const;
};

}  // namespace engine
