/*
 * Builds a program from the fixed vertex shader and a caller's fragment shader, which is put
 * behind a prelude that declares the shared inputs. Attributes get fixed slots, so vertex data can
 * be laid out alike for every program. After linking, the uniforms that the fragment shader brings
 * itself are listed for others to set.
 */
#include "engine/render/gl/gl_program.h"

#include <stdexcept>

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 uWorldToClip;
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aAtlasUv;
varying vec2 vUv;
varying vec2 vAtlasUv;
varying vec4 vColor;
void main() {
  gl_Position = uWorldToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vAtlasUv = aAtlasUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
})";

// The `#line` at the end restarts the count, so that the compiler's messages refer to lines of the
// appended shader, not of the prelude.
constexpr std::string_view kFragmentPrelude = R"(
precision highp float;
uniform sampler2D uAtlas;
varying vec2 vUv;
varying vec2 vAtlasUv;
varying vec4 vColor;
vec4 SpriteColor() { return texture2D(uAtlas, vAtlasUv) * vColor; }
#line 1
)";

/// Gives the compiler's message when it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[512] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
  return message;
}

bool Link(GLuint program) {
  // Slots take effect at the next link, so they must be bound before it.
  glBindAttribLocation(program, GlProgram::kPosition, "aPosition");
  glBindAttribLocation(program, GlProgram::kUv, "aUv");
  glBindAttribLocation(program, GlProgram::kColor, "aColor");
  glBindAttribLocation(program, GlProgram::kAtlasUv, "aAtlasUv");
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked;
}

}  // namespace

GlProgram::GlProgram(std::string_view fragmentShader) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, std::string(kVertexShader));
  const std::string message =
      Attach(name_, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentShader));
  if (!Link(name_)) {
    // The destructor does not run when the constructor throws, so the program is deleted here. A
    // failed compile also ends up here, since the link then fails.
    glDeleteProgram(name_);
    throw std::runtime_error(message.empty() ? "it cannot be linked" : message);
  }
  worldToClip_ = glGetUniformLocation(name_, "uWorldToClip");
  FindUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

void GlProgram::Use(const Mat4& worldToClip) const {
  // Must come first, as a uniform is set on the program in use.
  glUseProgram(name_);
  glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, &worldToClip[0][0]);
}

void GlProgram::FindUniforms() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[128] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, sizeof name, nullptr, &size, &type, name);
    const Uniform uniform{name, glGetUniformLocation(name_, name), type};
    // The engine's own two are left out. Uniforms that the shader declares but does not use may be
    // missing, since GL reports just the active ones.
    if (uniform.name != "uAtlas" && uniform.name != "uWorldToClip") uniforms_.push_back(uniform);
  }
}

}  // namespace engine
