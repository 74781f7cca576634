#pragma once

#include "engine/render/gl/gl_texture.h"

namespace engine {

/// A framebuffer with a stencil, which takes all drawing for as long as it lives.
class GlTarget {
 public:
  /// Throws when the driver refuses the size.
  explicit GlTarget(Vec2Int size);
  GlTarget(const GlTarget&) = delete;
  ~GlTarget();

  /// Takes all drawing again, after another framebuffer has.
  void Bind() const;
  Bitmap Read() const;
  const GlTexture& Picture() const { return color_; }
  Vec2Int Size() const { return color_.Size(); }

 private:
  void Release();

  GlTexture color_;
  unsigned stencil_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace engine
