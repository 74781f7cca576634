#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Gives the sprite renderer and the sprite mask beside it a plain shape of authored triangles.
class OverrideSpriteGeometry : public engine::Component {
 public:
  static void Describe(engine::Type<OverrideSpriteGeometry>& type);

  /// In local units; the object's origin is at (0.5, 0.5).
  std::vector<engine::Vec2> vertices;
  /// Three indices into `vertices` for each.
  std::vector<std::uint16_t> triangles;

  void ChangeSprite();

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Sprite> ownSprite_;
};

/// Marks a sprite that is only there to guide authors.
class EditorReferenceSprite : public engine::Component {};
