/*
 * Turns a draw state into GL state: blending, a program and its uniforms. `Use` takes the mask
 * program while the stencil is being changed, otherwise the material's own, or the plain one when
 * the material has none that compiles. Programs are kept by source text for as long as the object
 * lives, textures by artwork id until their artwork is gone. Binding the atlas to unit 0 is left
 * to the caller.
 */
#include "engine/render/gl/shading.h"

#include <GLES2/gl2.h>

#include "engine/core/log.h"
#include "engine/render/images/texture.h"
#include "engine/render/materials/material.h"

namespace engine {
namespace {

constexpr std::string_view kPlainShader = "void main() { gl_FragColor = SpriteColor(); }";
// Discarded fragments leave the stencil alone, so only what is more opaque than the cutoff raises
// or lowers it.
constexpr std::string_view kMaskShader = R"(
uniform float uCutoff;
void main() {
  if (SpriteColor().a <= uCutoff) discard;
  gl_FragColor = vec4(0.0);
})";

/// A vec2 called "_PatternScale" is the scale of the texture "_Pattern", if there is one.
Vec2 PairFor(const Material& material, std::string_view name) {
  constexpr std::string_view kScale = "Scale";
  if (material.HasProperty(name) || !name.ends_with(kScale)) return material.GetVector(name);
  return material.GetTextureScale(name.substr(0, name.size() - kScale.size()));
}

// A vec3 takes x, y and z of the material's Vec4. Uniforms of types not named here keep their
// values.
void SetValue(const GlProgram::Uniform& uniform, const Material& material) {
  if (uniform.type == GL_FLOAT) return glUniform1f(uniform.location, material.GetFloat(uniform.name));
  if (uniform.type == GL_FLOAT_VEC2) {
    const Vec2 pair = PairFor(material, uniform.name);
    return glUniform2f(uniform.location, pair.x, pair.y);
  }
  const Vec4 vector = material.GetVector(uniform.name);
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &vector.x);
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &vector.x);
}

}  // namespace

Shading::Shading(RasterCache& rasters) : rasters_(rasters), plain_(kPlainShader), mask_(kMaskShader) {}

void Shading::Use(const DrawState& state, const Mat4& worldToClip) {
  const Material* material = state.material;
  if (material && material->Blend() == BlendMode::Additive) {
    // Colours arrive multiplied by their alpha. Red 0.2 at alpha 0.5 over an opaque 0.6 gives 0.8
    // here and 0.2 + 0.6 * 0.5 = 0.5 below, while the alpha becomes 1 in both.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (state.stencil != DrawState::Stencil::Test) {
    mask_.Use(worldToClip);
    // Counts on `uCutoff` being the first uniform that the program lists.
    return glUniform1f(mask_.Uniforms().front().location, state.maskCutoff);
  }
  const GlProgram& program = material ? ProgramFor(*material) : plain_;
  program.Use(worldToClip);
  if (material) SetUniforms(program, *material);
}

void Shading::MakeAhead(const std::string& shader, const std::string& name) {
  if (!bySource_.contains(shader)) Make(shader, name);
}

void Shading::ReleaseCompiler() { glReleaseShaderCompiler(); }

const GlProgram& Shading::ProgramFor(const Material& material) {
  const TextAsset* shader = material.Shader();
  if (!shader) return plain_;
  if (const auto found = bySource_.find(shader->text); found != bySource_.end())
    return found->second ? *found->second : plain_;
  return Make(shader->text, shader->LogName());
}

/// One that does not compile keeps an empty place, so that it is reported only once.
const GlProgram& Shading::Make(const std::string& shader, const std::string& name) {
  std::unique_ptr<GlProgram>& program = bySource_[shader];
  try {
    program = std::make_unique<GlProgram>(shader);
  } catch (const std::runtime_error& error) {
    LogError("The shader {} is wrong: {}", name, error.what());
  }
  return program ? *program : plain_;
}

void Shading::SetUniforms(const GlProgram& program, const Material& material) {
  // Samplers take units 1, 2 and so on, and six fit below the scratch unit 7. All values are set
  // at each use, since materials with the same source share a program.
  int unit = 0;  // The atlas's.
  for (const GlProgram::Uniform& uniform : program.Uniforms()) {
    if (uniform.type == GL_SAMPLER_2D) {
      const Ref<Texture> texture = material.GetTexture(uniform.name);
      TextureFor(texture ? *texture->Art() : BitmapArtwork::White()).Bind(++unit);
      glUniform1i(uniform.location, unit);
    } else {
      SetValue(uniform, material);
    }
  }
}

const GlTexture& Shading::TextureFor(const Artwork& artwork) {
  if (const auto found = byArtwork_.find(artwork.Id()); found != byArtwork_.end())
    return *found->second.texture;
  // Swept only when a texture is about to be added. The weak pointer lets the artwork go, and its
  // id is not given out again, so an old entry cannot be mistaken for a new artwork's.
  std::erase_if(byArtwork_, [](const auto& entry) { return entry.second.artwork.expired(); });
  Bitmap pixels = rasters_.TakeTexture(artwork, glm::ceil(artwork.Size()));
  // `Write` puts the first row at the lowest t, so after this the last row lies there.
  pixels.FlipRows();
  UploadedTexture& uploaded = byArtwork_[artwork.Id()];
  uploaded = {artwork.weak_from_this(), std::make_unique<GlTexture>(pixels.Size(), GlTexture::Wrap::Repeat)};
  uploaded.texture->Write({}, pixels);
  return *uploaded.texture;
}

}  // namespace engine
