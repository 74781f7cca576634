/*
 * Builds a sprite of its own at the start, shares it between the renderer and the mask, and
 * replaces its geometry with the authored triangles.
 */
#include "shell/props/override_sprite_geometry.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/render/sprites/sprite_renderer.h"

using namespace engine;

void OverrideSpriteGeometry::Describe(Type<OverrideSpriteGeometry>& type) {
  type.Field("vertices", &OverrideSpriteGeometry::vertices)
      .Field("triangles", &OverrideSpriteGeometry::triangles)
      .Operation("ChangeSprite", &OverrideSpriteGeometry::ChangeSprite);
}

void OverrideSpriteGeometry::OnStart() {
  spriteRenderer_ = GetComponent<SpriteRenderer>();
  const auto texture = Texture::CreateWhite();
  spriteRenderer_->sprite = ownSprite_ = Sprite::Create(*texture, {0.5F, 0.5F}, 1);
  Destroy(texture);
  // The renderer must hold the new sprite by now, since ChangeSprite writes to whatever sprite it
  // finds there.
  ChangeSprite();
  GetComponent<SpriteMask>()->sprite = ownSprite_;
}

// The sprite was created by this component, so it is destroyed with it.
void OverrideSpriteGeometry::OnDestroy() { Destroy(ownSprite_); }

void OverrideSpriteGeometry::ChangeSprite() {
  spriteRenderer_->sprite->OverrideGeometry(vertices, triangles);
}
