#pragma once

#include <map>

#include "engine/assets/asset.h"

namespace engine {

class Texture;

enum class BlendMode { Normal, Additive };

/// A fragment shader with the values of its uniforms; docs/drawing.md says how to write one.
/// A property that is missing reads as zero, and setting it adds it.
class Material : public Asset {
 public:
  static void Describe(Type<Material>& type);

  Material();

  /// Has its textures made ahead of its first use.
  void OnLoaded() override;

  /// Null for the plain sprite shader.
  const TextAsset* Shader() const { return shader_.Get(); }
  BlendMode Blend() const { return blend_; }

  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  /// (1, 1) until it is set.
  Vec2 GetTextureScale(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, Ref<Texture> texture);
  void SetTextureScale(std::string_view name, Vec2 scale);

  /// Changes whenever what the material would draw does.
  std::uint64_t Revision() const;

 private:
  template <class V>
  using Properties = std::map<std::string, V, std::less<>>;

  template <class V>
  void Set(Properties<V>& properties, std::string_view name, V value);

  Ref<TextAsset> shader_;
  BlendMode blend_ = BlendMode::Normal;
  Properties<float> floats_;
  Properties<Vec4> vectors_;
  Properties<Color> colors_;
  Properties<Ref<Texture>> textures_;
  Properties<Vec2> textureScales_;
  std::uint64_t revision_;
};

}  // namespace engine
