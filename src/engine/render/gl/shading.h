#pragma once

#include <unordered_map>

#include "engine/render/atlas/raster_cache.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Puts materials into effect: compiles their shaders, uploads their textures and sets their uniforms.
class Shading {
 public:
  /// Textures made ahead are taken from `rasters`, which must outlive it.
  explicit Shading(RasterCache& rasters);

  /// A shader that does not compile is reported once, and the plain one takes its place.
  void Use(const DrawState& state, const Mat4& worldToClip);
  /// Compiles a material's shader ahead of its first use. `name` is for the report of a fault.
  void MakeAhead(const std::string& shader, const std::string& name);
  /// The programs made so far stay. The driver may free its compiler, which keeps several megabytes, and
  /// will make it again for the next program, at a cost of milliseconds.
  static void ReleaseCompiler();

 private:
  struct UploadedTexture {
    std::weak_ptr<const Artwork> artwork;
    std::unique_ptr<GlTexture> texture;
  };

  const GlProgram& ProgramFor(const Material& material);
  const GlProgram& Make(const std::string& shader, const std::string& name);
  void SetUniforms(const GlProgram& program, const Material& material);
  const GlTexture& TextureFor(const Artwork& artwork);

  RasterCache& rasters_;
  GlProgram plain_;
  GlProgram mask_;
  std::unordered_map<std::string, std::unique_ptr<GlProgram>> bySource_;
  std::unordered_map<std::uint32_t, UploadedTexture> byArtwork_;
};

}  // namespace engine
