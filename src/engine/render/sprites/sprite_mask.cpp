/*
 * Draws a sprite as a mask's shape, and keeps the mask in the live list just between its enable
 * and disable steps.
 */
#include "engine/render/sprites/sprite_mask.h"

#include "engine/render/drawing/live_list.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/transform.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) { type.Field("sprite", &SpriteMask::sprite); }

void SpriteMask::DrawShape(DrawList& list) const {
  if (!sprite) return;
  // The sprite's points are about its pivot, so the object's transform must be set first.
  list.SetTransform(GetTransform().LocalToWorld());
  sprite->Draw(list, Color::White());
}

void SpriteMask::OnEnable() { LiveList<SpriteMask>::Add(*this); }
void SpriteMask::OnDisable() { LiveList<SpriteMask>::Remove(*this); }

}  // namespace engine
