#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

class Texture;

/// A texture stretched over the rectangle: a download, a screenshot or a camera's picture.
class RawImage final : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  /// None is plain colour.
  Ref<Texture> texture;
  /// The part of the texture that is shown, within 0..1.
  Rect uvRect{0, 0, 1, 1};

  void Draw(DrawList& list, Color tint) override;
};

}  // namespace engine
