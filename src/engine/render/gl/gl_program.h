#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The sprite vertex shader linked with one fragment shader.
class GlProgram {
 public:
  enum Attribute : unsigned { kPosition, kUv, kColor, kAtlasUv };

  /// One that the fragment shader declares for itself.
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  /// Throws, with the compiler's message, when the shader is wrong.
  explicit GlProgram(std::string_view fragmentShader);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram();

  void Use(const Mat4& worldToClip) const;
  std::span<const Uniform> Uniforms() const { return uniforms_; }

 private:
  void FindUniforms();

  unsigned name_;
  int worldToClip_ = -1;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine
