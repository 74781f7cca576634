#pragma once

#include "puzzle/tiles/tile_effect.h"

namespace Pipkin {
class Particle;
}
namespace engine {
class Sprite;
}

/// Hides its tile. Once it is uncovered, the next tile that is taken breaks it.
class CrateTileEffect final : public TileEffect {
 public:
  static void Describe(engine::Type<CrateTileEffect>& type);

  engine::Ref<engine::Sprite> crateTileSprite;
  std::shared_ptr<Pipkin::Particle> crateParticle;

  void Init() override;
  void OnCreated(Tile tile) override;
  void OnDisabled(Tile) override { Clear(); }
  void Clear() override;
  void OnAnyTileSubmitted() override;
  bool IsClickAllowed() const override { return false; }

 private:
  // The hash of the particle's name, which is the same in every world.
  static inline int particleHandle_ = -1;
  engine::Ref<engine::Sprite> storedSprite_;
};
