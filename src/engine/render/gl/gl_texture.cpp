/*
 * Wraps a GL texture object: makes it, fills it from bitmaps or another texture, and reads it
 * back. OpenGL ES 2 reads pixels only from a framebuffer, so `Copy` and `Read` both go through
 * `WhileRead`, which attaches the texture to a short-lived one. Changes go through the scratch
 * unit, which is left active afterwards.
 */
#include "engine/render/gl/gl_texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Shaders never read this unit, so making a texture in mid-frame disturbs nothing.
constexpr int kScratchUnit = 7;

}  // namespace

GlTexture::GlTexture(Vec2Int size, Wrap wrap) : size_(size) {
  glGenTextures(1, &name_);
  Bind(kScratchUnit);
  const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  // GL's default minifying filter wants mipmaps. With level 0 alone the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Null only reserves the storage: its content is undefined until something is written.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

void GlTexture::Write(Vec2Int corner, const Bitmap& bitmap) {
  Bind(kScratchUnit);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Width(), bitmap.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.Data());
}

void GlTexture::Copy(Vec2Int corner, const GlTexture& source, Vec2Int sourceCorner, Vec2Int size) {
  source.WhileRead([&] {
    Bind(kScratchUnit);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, sourceCorner.x, sourceCorner.y, size.x, size.y);
  });
}

Bitmap GlTexture::Read(Vec2Int corner, Vec2Int size) const {
  Bitmap pixels(size);
  WhileRead(
      [&] { glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data()); });
  return pixels;
}

void GlTexture::WhileRead(const std::function<void()>& read) const {
  // Remembered so that drawing goes on where it was, be it in a target or in the display's
  // framebuffer 0.
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  GLuint reading = 0;
  glGenFramebuffers(1, &reading);
  glBindFramebuffer(GL_FRAMEBUFFER, reading);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  read();
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawing));
  glDeleteFramebuffers(1, &reading);
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace engine
