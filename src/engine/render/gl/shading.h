#pragma once

#include <unordered_map>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Puts materials into effect: compiles their shaders, uploads their textures and sets their uniforms.
class Shading {
 public:
  Shading();

  /// A shader that does not compile is reported once, and the plain one takes its place.
  void Use(const DrawState& state, const Mat4& worldToClip);

 private:
  struct UploadedTexture {
    std::weak_ptr<const Artwork> artwork;
    std::unique_ptr<GlTexture> texture;
  };

  const GlProgram& ProgramFor(const Material& material);
  void SetUniforms(const GlProgram& program, const Material& material);
  const GlTexture& TextureFor(const Artwork& artwork);

  GlProgram plain_;
  GlProgram mask_;
  std::unordered_map<std::string, std::unique_ptr<GlProgram>> bySource_;
  std::unordered_map<std::uint32_t, UploadedTexture> byArtwork_;
};

}  // namespace engine
