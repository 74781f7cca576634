#pragma once

#include "puzzle/tiles/tile_effect.h"

namespace Pipkin {
class Particle;
}
namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Holds its tile. Once it is uncovered, each tile that is taken cracks it by one stage.
class IceTileEffect final : public TileEffect {
 public:
  static void Describe(engine::Type<IceTileEffect>& type);

  engine::Ref<engine::SpriteRenderer> iceSpriteRenderer;
  /// From whole to nearly gone; at least one.
  std::vector<engine::Ref<engine::Sprite>> stageSprites;
  std::shared_ptr<Pipkin::Particle> hitParticle;

  void Init() override;
  void OnCreated(Tile tile) override;
  void OnDisabled(Tile tile) override;
  /// The tile stops its own shake as it is cleared.
  void Clear() override {}
  void OnStateChanged(bool state) override;
  void OnAnyTileSubmitted() override;
  void OnSortingOrderChanged(int order) override;
  bool IsClickAllowed() const override { return false; }

 private:
  // The hash of the particle's name, which is the same in every world.
  static inline int particleHandle_ = -1;
  std::size_t stage_ = 0;
};
