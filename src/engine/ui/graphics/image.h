#pragma once

#include "engine/render/drawing/sprite_shapes.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

enum class ImageType {
  Simple,
  Sliced,  ///< Like `Simple` for a sprite without borders.
  Tiled,
  Filled,      ///< Cuts the sprite off at `fillAmount`.
  SlicedFill,  ///< Shortens the sliced sprite to `fillAmount`, so that a progress bar keeps its round end.
};

/// A sprite on a canvas. Without one it is a plain rectangle.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Ref<Sprite> sprite;
  /// Shown instead while the control on the same object is not `interactable`.
  Ref<Sprite> disabledSprite;
  ImageType type = ImageType::Sliced;
  /// Fits a sprite that is neither sliced nor tiled inside the rectangle.
  bool preserveAspect = false;
  /// The size of borders and tiles, as a share of the size they were drawn at.
  float artScale = 1;
  bool fillCenter = true;

  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Linear;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  void Draw(DrawList& list, Color tint) override;
  float PreferredWidth() override { return PreferredSize().x; }
  float PreferredHeight() override { return PreferredSize().y; }

 private:
  const Sprite* ShownSprite() const;
  Vec2 PreferredSize() const;
  Rect FittedArea(const Sprite* shown) const;
  void DrawSlicedFill(DrawList& list, const Sprite* shown, Color shade) const;
};

}  // namespace engine
