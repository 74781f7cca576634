/*
 * Stores shader values by name, in one map for each kind, and numbers their changes. The setters
 * go through `Set`, which takes a new revision when a value differs; `Revision` then mixes in the
 * artwork of the textures.
 */
#include "engine/render/materials/material.h"

#include "engine/render/images/texture.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// Shared by all materials, so that two of them do not take the same number.
std::uint64_t lastRevision = 0;

// The maps compare with `std::less<>`, so a lookup needs no temporary string.
template <class Map>
typename Map::mapped_type Get(const Map& properties, std::string_view name,
                              typename Map::mapped_type missing) {
  const auto found = properties.find(name);
  return found == properties.end() ? missing : found->second;
}

}  // namespace

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader_)
      .Field("blend", &Material::blend_)
      .Field("floats", &Material::floats_)
      .Field("vectors", &Material::vectors_)
      .Field("colors", &Material::colors_)
      .Field("textures", &Material::textures_)
      .Field("textureScales", &Material::textureScales_);
}

Material::Material() : revision_(++lastRevision) {}

void Material::OnLoaded() {
  auto* rendering = FindSystem<RenderSystem>();
  for (const auto& [name, texture] : textures_) {
    // Skipped when there is no render system, and for entries whose texture is null.
    if (rendering && texture) rendering->WarmTexture(*texture->Art());
  }
}

bool Material::HasProperty(std::string_view name) const {
  return floats_.contains(name) || vectors_.contains(name) || colors_.contains(name) ||
         textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Get(floats_, name, 0); }

// A name without a vector falls back to the colour of that name, so the colour (1, 0, 0, 1) reads
// as that same vector. `GetColor` does not look the other way.
Vec4 Material::GetVector(std::string_view name) const {
  const Color color = GetColor(name);
  return Get(vectors_, name, {color.r, color.g, color.b, color.a});
}

Color Material::GetColor(std::string_view name) const { return Get(colors_, name, Color::Clear()); }
Ref<Texture> Material::GetTexture(std::string_view name) const { return Get(textures_, name, nullptr); }
Vec2 Material::GetTextureScale(std::string_view name) const { return Get(textureScales_, name, Vec2(1)); }

// The exchange stores the new value and hands back the old one for comparison. Setting an equal
// value leaves the revision alone, so it is cheap to repeat each frame.
template <class V>
void Material::Set(Properties<V>& properties, std::string_view name, V value) {
  const auto found = properties.find(name);
  if (found == properties.end()) {
    properties.emplace(name, value);
  } else if (std::exchange(found->second, value) == value) {
    return;
  }
  revision_ = ++lastRevision;
}

void Material::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
void Material::SetVector(std::string_view name, Vec4 value) { Set(vectors_, name, value); }
void Material::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
void Material::SetTexture(std::string_view name, Ref<Texture> texture) { Set(textures_, name, texture); }
void Material::SetTextureScale(std::string_view name, Vec2 scale) { Set(textureScales_, name, scale); }

std::uint64_t Material::Revision() const {
  std::uint64_t revision = revision_;
  // Read afresh on each call, because `Texture::SetPixels` swaps the artwork without telling the
  // material. The multiplication makes the order count, so that two textures trading names give
  // another number; overflow simply wraps.
  for (const auto& [name, texture] : textures_)
    revision = revision * 1'000'003 + (texture ? texture->Art()->Id() : 0);
  return revision;
}

}  // namespace engine
