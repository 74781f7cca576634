/*
 * Submitting the tile runs DisableEffect, the tile answers with OnDisabled, and that calls Clear,
 * so the icon is restored in one place.
 */
#pragma once

#include "puzzle/tiles/tile_effect.h"

namespace engine {
class Sprite;
}

/// Hides its tile's icon until the tile is taken.
class UnknownTileEffect final : public TileEffect {
 public:
  static void Describe(engine::Type<UnknownTileEffect>& type);

  engine::Ref<engine::Sprite> unknownSprite;

  void OnCreated(Tile tile) override;
  void OnDisabled(Tile) override { Clear(); }
  void Clear() override;
  void OnTileSubmitted() override { DisableEffect(); }

 private:
  engine::Ref<engine::Sprite> storedSprite_;
};
