/*
 * Copies a prototype effect onto a tile and routes its removal back through that tile.
 */
#include "puzzle/tiles/tile_effect.h"

#include "engine/prelude.h"
#include "pipkin/core/transform_extensions.h"
#include "puzzle/tiles/tile_behavior.h"

void TileEffect::Describe(engine::Type<TileEffect>& type) {
  type.Field("effectType", &TileEffect::effectType);
}

void TileEffect::ApplyEffect(Tile tile) {
  const auto copy = engine::Instantiate(engine::Ref(this), tile->visuals);
  Pipkin::ResetLocal(copy->GetTransform());
  // This has to be set before the tile's ApplyEffect, which calls OnCreated, where effects may
  // already use linkedTile_.
  copy->linkedTile_ = tile;
  tile->ApplyEffect(copy);
}

void TileEffect::DisableEffect() {
  // Going through the tile empties its own reference, calls OnDisabled and destroys the copy.
  if (linkedTile_) linkedTile_->DisableEffect();
}
