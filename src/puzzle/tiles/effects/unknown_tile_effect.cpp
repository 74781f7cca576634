/*
 * Swaps the tile's icon for another sprite and puts the first one back on Clear.
 */
#include "puzzle/tiles/effects/unknown_tile_effect.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/tiles/tile_behavior.h"

void UnknownTileEffect::Describe(engine::Type<UnknownTileEffect>& type) {
  type.Base<TileEffect>().Field("unknownSprite", &UnknownTileEffect::unknownSprite);
}

void UnknownTileEffect::OnCreated(Tile tile) {
  // The renderer belongs to the tile, which is used again after the effect is gone.
  storedSprite_ = std::exchange(tile->iconSpriteRenderer->sprite, unknownSprite);
}

void UnknownTileEffect::Clear() { linkedTile_->iconSpriteRenderer->sprite = storedSprite_; }
