/*
 * Joins a colour texture and a stencil buffer in a framebuffer that can be drawn into and read
 * back as a bitmap. Reading turns premultiplied colours into plain ones and puts the top row
 * first.
 */
#include "engine/render/gl/gl_target.h"

#include <stdexcept>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace engine {
namespace {

void Unpremultiply(Color32& pixel) {
  // Skips division by zero and pixels that would not change. Half the alpha is added to round: 64
  // at alpha 128 becomes 128.
  if (pixel.a == 255 || pixel.a == 0) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
  }
}

}  // namespace

GlTarget::GlTarget(Vec2Int size) : color_(size) {
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Name(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor will not run after the throw; `color_` cleans up after itself as a member.
    Release();
    throw std::runtime_error(fmt::format("Cannot draw into a picture of {}x{}", size.x, size.y));
  }
}

GlTarget::~GlTarget() { Release(); }

void GlTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void GlTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
}

Bitmap GlTarget::Read() const {
  Bitmap picture(color_.Size());
  // Reads whichever framebuffer is bound, so this target must be bound beforehand.
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  std::for_each_n(picture.Data(), picture.Width() * picture.Height(), Unpremultiply);
  picture.FlipRows();
  return picture;
}

}  // namespace engine
