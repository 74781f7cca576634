/*
 * Answers questions about the board and the dock through the accessors that a derived class
 * supplies. The lists are narrowed step by step from `BoardTiles`, whose copy is empty without a
 * board, so the filters need no check for null and leave the board itself untouched.
 */
#include "puzzle/level/i_level_controller.h"

#include "puzzle/board/level_representation.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/tiles/tile_behavior.h"

bool ILevelController::SubmitIsAllowed() const { return !Dock()->IsFilled(); }

int ILevelController::TilesReturnedByRevive() const {
  // With 7 visible places and 9 tiles, 2 lie beyond, so 5 go back and 4 stay, which leaves 3
  // places free. With places to spare the difference is negative, and counts as 0.
  const int beyond = static_cast<int>(Dock()->Elements().size()) - Dock()->VisibleSlotCount();
  return kTilesReturnedByRevive + std::max(0, beyond);
}

bool ILevelController::IsLevelCompletable() const {
  return std::ranges::count_if(BoardTiles(), [](auto tile) { return tile->IsClickable(); }) >=
         Pipkin::LevelData::kSetSize;
}

TileList ILevelController::GetActiveTiles(bool ignoreEffects) const {
  TileList tiles = BoardTiles();
  // A tile can be marked as submitted while it still stands on the board, so being listed there is
  // not enough.
  std::erase_if(tiles, [&](auto tile) { return tile->IsSubmitted() || (ignoreEffects && tile->Effect()); });
  return tiles;
}

TileList ILevelController::GetClickableTiles() const {
  TileList tiles = GetActiveTiles(false);
  std::erase_if(tiles, [](auto tile) { return !tile->IsClickable(); });
  return tiles;
}

TileList ILevelController::GetTilesByType(const Pipkin::TileKind& kind, int amount) const {
  TileList tiles = GetActiveTiles(false);
  std::erase_if(tiles, [&](auto tile) { return tile->GetTileData() != kind; });
  // The smaller number wins, so the list is never padded with empty references: asking for 3 of 2
  // gives 2, and asking for 0 of 2 gives 1.
  tiles.resize(std::min<std::size_t>(tiles.size(), std::max(amount, 1)));
  return tiles;
}

engine::Ref<TileBehavior> ILevelController::GetTile(Pipkin::ElementPosition position) const {
  const LevelRepresentation* board = GetLevelRepresentation();
  // The cell is looked up only once it is known to hold a tile; an empty cell gives null, as does
  // a missing board.
  return board && board->IsTileExists(position) ? board->Layers()[position].tile : nullptr;
}

TileList ILevelController::GetNeighbourTiles(Pipkin::ElementPosition position) const {
  TileList neighbours;
  // The order is up, right, bottom, left, but cells without a tile are left out, so an index in
  // the result does not tell the side.
  for (const auto beside : {position.UpNeighbourPos(), position.RightNeighbourPos(),
                            position.BottomNeighbourPos(), position.LeftNeighbourPos()}) {
    if (const auto tile = GetTile(beside)) neighbours.push_back(tile);
  }
  return neighbours;
}

TileList ILevelController::BoardTiles() const {
  const LevelRepresentation* board = GetLevelRepresentation();
  return board ? board->Tiles() : TileList{};
}
