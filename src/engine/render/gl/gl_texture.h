#pragma once

#include "engine/render/images/bitmap.h"

namespace engine {

/// An RGBA texture with linear filtering. Like everything in this folder, it needs a current GL context.
class GlTexture {
 public:
  enum class Wrap { Clamp, Repeat };

  explicit GlTexture(Vec2Int size, Wrap wrap = Wrap::Clamp);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  /// The bitmap's first row goes to the lowest t.
  void Write(Vec2Int corner, const Bitmap& bitmap);
  void Bind(int unit) const;

  unsigned Name() const { return name_; }
  Vec2Int Size() const { return size_; }

 private:
  unsigned name_ = 0;
  Vec2Int size_;
};

}  // namespace engine
