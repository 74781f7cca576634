#pragma once

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Puts a picture on the display's own framebuffer, pixel for pixel as it is, since OpenGL ES 2 has no blit.
class PictureCopy {
 public:
  PictureCopy();
  PictureCopy(const PictureCopy&) = delete;
  ~PictureCopy();

  /// Over the whole framebuffer, which must be of the picture's size. It leaves the framebuffer bound.
  void ToDisplay(const GlTexture& picture) const;

 private:
  GlProgram program_;
  unsigned buffer_ = 0;
};

}  // namespace engine
