#pragma once

#include "engine/scene/component.h"
#include "puzzle/data/layer.h"

class TileBehavior;

/// Changes a tile's look and rules. The level database holds one prototype of each type, and each effect on
/// the board is a copy of it.
class TileEffect : public engine::Component {
 public:
  using Tile = engine::Ref<TileBehavior>;

  static void Describe(engine::Type<TileEffect>& type);

  Pipkin::TileEffectType effectType = Pipkin::TileEffectType::None;

  Pipkin::TileEffectType EffectType() const { return effectType; }
  /// For a prototype: gives the tile a copy.
  void ApplyEffect(Tile tile);
  /// Takes itself off its tile.
  void DisableEffect();

  // Once for each prototype, with the database.
  virtual void Init() {}
  virtual void Unload() {}

  virtual void OnCreated(Tile tile) = 0;
  /// The tile stays in play without it.
  virtual void OnDisabled(Tile tile) = 0;
  /// The tile returns to its pool.
  virtual void Clear() = 0;
  /// True is uncovered.
  virtual void OnStateChanged(bool /*state*/) {}
  /// Asked on an accepted tap; false keeps the tapped tile from being submitted.
  virtual bool BeforeTileSubmitted() { return true; }
  virtual void OnTileSubmitted() {}
  /// While the taken tile is still on the board, so before anything is uncovered by it.
  virtual void OnAnyTileSubmitted() {}
  /// The order just above the tile's icon.
  virtual void OnSortingOrderChanged(int /*order*/) {}
  virtual bool IsClickAllowed() const { return true; }
  virtual bool IsShuffleAllowed() const { return true; }

 protected:
  Tile linkedTile_;
};
