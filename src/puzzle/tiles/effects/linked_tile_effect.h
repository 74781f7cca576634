#pragma once

#include "puzzle/tiles/tile_effect.h"

namespace Pipkin {
class Particle;
}
namespace engine {
class SpriteRenderer;
}

/// Ties its tile to a random neighbour, so that they go to the dock together. Both share the one effect.
class LinkedTileEffect final : public TileEffect {
 public:
  static void Describe(engine::Type<LinkedTileEffect>& type);

  engine::Ref<engine::SpriteRenderer> linkSpriteRenderer;
  std::shared_ptr<Pipkin::Particle> pickUpParticle;

  void Init() override;
  void OnCreated(Tile tile) override;
  void OnDisabled(Tile tile) override;
  void Clear() override {}
  /// The one of the pair that completes a triple goes first.
  bool BeforeTileSubmitted() override;
  void OnTileSubmitted() override;
  void OnSortingOrderChanged(int order) override;
  bool IsClickAllowed() const override;
  bool IsShuffleAllowed() const override { return false; }

 private:
  void OnLateFrame() override;
  void ShowLink();
  void DrawOverBoth();
  static void PullAlong(Tile tile);

  // The hash of the particle's name, which is the same in every world.
  static inline int particleHandle_ = -1;
  Tile secondLinkedTile_;
};
