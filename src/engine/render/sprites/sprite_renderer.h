#pragma once

#include "engine/render/drawing/renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world, with its pivot at the object's origin. Without a sprite it shows nothing.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Ref<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// In local units, for the sliced and tiled modes; a simple sprite has its own size.
  Vec2 size{1, 1};

  /// The upright box in the world around what it shows.
  Rect Bounds() const;

  void Draw(DrawList& list) override;

 private:
  Rect LocalArea() const;
  Mat4 FlippedTransform() const;
};

}  // namespace engine
