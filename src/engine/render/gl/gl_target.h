#pragma once

#include "engine/render/gl/gl_texture.h"

namespace engine {

/// A framebuffer with a stencil, which takes all drawing for as long as it lives.
class GlTarget {
 public:
  /// Throws when the driver refuses the size.
  explicit GlTarget(Vec2Int size);
  ~GlTarget();

  Bitmap Read() const;

 private:
  void Release();

  GlTexture color_;
  unsigned stencil_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace engine
