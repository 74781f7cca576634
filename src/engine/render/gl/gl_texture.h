#pragma once

#include <functional>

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
  /// Copies a rectangle of another texture to `corner`, without going through memory of ours.
  void Copy(Vec2Int corner, const GlTexture& source, Vec2Int sourceCorner, Vec2Int size);
  /// A rectangle of it, rows as `Write` takes them.
  Bitmap Read(Vec2Int corner, Vec2Int size) const;
  void Bind(int unit) const;

  unsigned Name() const { return name_; }
  Vec2Int Size() const { return size_; }

 private:
  /// Runs `read` with this texture as the framebuffer.
  void WhileRead(const std::function<void()>& read) const;

  unsigned name_ = 0;
  Vec2Int size_;
};

}  // namespace engine
