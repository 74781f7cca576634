#pragma once

#include "puzzle/board/dealer.h"
#include "puzzle/board/layers_matrix.h"

class LevelControllerBase;
namespace Pipkin {
class PreloadedLevelData;
}

/// The board of the loaded level: which tile is in which cell, and which are covered.
class LevelRepresentation : public engine::Object {
 public:
  using Tile = engine::Ref<TileBehavior>;

  /// The controller gives it its scaler, effects and kinds.
  LevelRepresentation(engine::Ref<Pipkin::LevelData> level, engine::SceneObject& layersParent,
                      engine::Ref<LevelControllerBase> controller);

  const LayersMatrix& Layers() const { return layers_; }
  /// In the order they came; one that returns from the dock is the last.
  const std::vector<Tile>& Tiles() const { return tiles_; }

  // Covering is set only as far as the board is built; the spawn animation gives the final states.
  void SpawnObjects(const std::vector<Pipkin::TileKind>& availableObjects);
  void SpawnObjects(Pipkin::PreloadedLevelData& preloaded);
  Tile SpawnTile(const Pipkin::TileKind& kind, Pipkin::ElementPosition position);

  void AddObject(Tile tile);
  void RemoveObject(Tile tile);
  /// After tiles have been given each other's positions.
  void RelinkTiles();
  /// Moves and sizes a tile for its cell, as the scaler has it now.
  void Place(TileBehavior& tile) const;
  /// Returns the tiles to their pools, and destroys the layers.
  void Clear();

  /// Whether no tile of a higher layer lies over the cell.
  bool IsTileUnconcealed(Pipkin::ElementPosition position) const;
  /// Keeps the cell of a tile on its way back from the tray, so that what it will cover is covered from now
  /// on; it joins the board as it lands (`AddObject`).
  void AwaitReturn(Tile tile);
  /// Tells a tile whether it is covered. While the board looks held, it keeps the covered look.
  void UpdateState(TileBehavior& tile, bool withAnimation) const;
  void UpdateStates(bool withAnimation);
  /// Draws every tile that is not blocked as a covered one, at once, until `ShowInPlay`: the look of a board
  /// that takes no tap with nothing over it.
  void ShowHeld();
  /// Gives every tile its own colour again, at once.
  void ShowInPlay();
  bool LooksHeld() const { return looksHeld_; }

  /// False outside the grid.
  bool IsTileExists(Pipkin::ElementPosition position) const;
  bool IsThereAnyTilesOnLayer(int layerId) const { return !layers_[layerId].Tiles().empty(); }
  /// One for each filled cell of the level, from the back to the front; none where the tile has left.
  std::vector<Tile> GetSortedTiles() const;

 private:
  void Spawn(const std::vector<DealtTile>& dealt);
  bool IsCoveredBy(Pipkin::ElementPosition position, int upperLayerId) const;

  engine::Ref<Pipkin::LevelData> level_;
  engine::Ref<LevelControllerBase> controller_;
  LayersMatrix layers_;
  std::vector<Tile> tiles_;
  /// Of the tiles on their way back, whose cells are kept.
  std::vector<Tile> returning_;
  bool looksHeld_ = false;
};
