#include "engine/render/gl/picture_copy.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr std::string_view kCopyShader = "void main() { gl_FragColor = texture2D(uAtlas, vAtlasUv); }";

/// A position in clip space and where it takes the picture from, corner by corner as a strip.
constexpr float kCorners[] = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, -1, 1, 0, 0, 1, 1, 1, 0, 1, 1};
constexpr int kStride = 5 * sizeof(float);

const void* Offset(std::size_t floats) {
  return reinterpret_cast<const void*>(floats * sizeof(float));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

PictureCopy::PictureCopy() : program_(kCopyShader) {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
}

PictureCopy::~PictureCopy() { glDeleteBuffers(1, &buffer_); }

void PictureCopy::ToDisplay(const GlTexture& picture) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, picture.Size().x, picture.Size().y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glColorMask(true, true, true, true);
  program_.Use(Mat4(1));
  picture.Bind(0);
  // Each pixel takes its own texel, with no blending of neighbours that rounding could let in.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, false, kStride, Offset(0));
  glVertexAttribPointer(GlProgram::kAtlasUv, 2, GL_FLOAT, false, kStride, Offset(3));
  glEnableVertexAttribArray(GlProgram::kPosition);
  glEnableVertexAttribArray(GlProgram::kAtlasUv);
  // The painter points these at its own buffers again when it next sends a list.
  glDisableVertexAttribArray(GlProgram::kUv);
  glDisableVertexAttribArray(GlProgram::kColor);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
