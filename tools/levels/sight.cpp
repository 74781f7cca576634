/*
 * Turns the real board into what a person could make out, so that the players' choices rest on no
 * hidden knowledge. LookAt first works out every tile's place on a grid of half tiles; See then
 * compares one tile with all the others to find what covers it and whether its picture can still
 * be told. Places, board and the resulting tiles share one order, so an index means the same tile
 * in all three.
 */
#include "levels/sight.h"

#include <bit>

#include "puzzle/dock/dock_base.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"

namespace levels {
namespace {

using engine::Vec2Int;
using Pipkin::TileEffectType;

// Of the four quarters of a tile: with two hidden it is still recognised, with three it is not.
constexpr int kMostHiddenQuarters = 2;

/// A tile's place, in halves of a tile.
struct Place {
  Vec2Int at;
  int layer;
};

std::vector<Place> PlacesOf(const TileList& board, const LevelScaler& scaler) {
  std::vector<Place> places;
  for (const auto tile : board) {
    const engine::Vec2 position = scaler.GetPosition(tile->GetElementPosition());
    // A tile that lies one and a half tile sizes from the origin gets 3. Rounding takes out small
    // floating-point errors, so the offsets between tiles are exact.
    places.push_back({glm::round(2.0F * position / scaler.TileSize()), tile->LayerID()});
  }
  return places;
}

/// One bit for each quarter of `lower` that lies under `upper`.
unsigned QuartersHidden(const Place& lower, const Place& upper) {
  const Vec2Int offset = upper.at - lower.at;
  // The smaller layer number lies on top. Equal layers never hide each other, so a tile compared
  // with itself gives 0. An offset of two halves is a whole tile, and leaves no overlap.
  if (upper.layer >= lower.layer || std::abs(offset.x) > 1 || std::abs(offset.y) > 1) return 0;
  constexpr unsigned kColumns[] = {0b0101, 0b1111, 0b1010};
  constexpr unsigned kRows[] = {0b0011, 0b1111, 0b1100};
  // An offset of (1, 0) gives 1010 & 1111 = 1010, two quarters; (1, 1) gives 1010 & 1100 = 1000,
  // one quarter.
  return kColumns[offset.x + 1] & kRows[offset.y + 1];
}

int PartnerOf(const TileList& board, engine::Ref<TileBehavior> tile) {
  const auto sharesLink = [&](auto other) { return other != tile && other->Effect() == tile->Effect(); };
  return static_cast<int>(std::ranges::find_if(board, sharesLink) - board.begin());
}

SeenTile See(const TileList& board, const std::vector<Place>& places, int index) {
  const auto tile = board[index];
  const auto effect = tile->Effect() ? tile->Effect()->EffectType() : TileEffectType::None;
  SeenTile seen{.isFree = tile->IsFree(),
                .isHeld = effect == TileEffectType::Ice || effect == TileEffectType::Crate,
                .layer = tile->LayerID()};
  unsigned hidden = 0;
  for (int other = 0; other < std::ssize(places); ++other) {
    const unsigned quarters = QuartersHidden(places[index], places[other]);
    if (quarters != 0) seen.coveredBy.push_back(other);
    // Combined by bits, not added up, so a quarter under two tiles counts once: 1010 and 1000 make
    // 1010, still two quarters.
    hidden |= quarters;
  }
  // Ice and links leave the picture visible, so such a tile can have a kind even while it is held.
  const bool hasPicture = effect != TileEffectType::Unknown && effect != TileEffectType::Crate;
  if (hasPicture && std::popcount(hidden) <= kMostHiddenQuarters) seen.kind = tile->UniqueElementID();
  if (effect == TileEffectType::Link) seen.linkedTo = PartnerOf(board, tile);
  return seen;
}

}  // namespace

Sight LookAt(const ILevelController& level, const TileList& board) {
  Sight sight;
  const std::vector<Place> places = PlacesOf(board, *level.Scaler());
  for (int index = 0; index < std::ssize(board); ++index) sight.tiles.push_back(See(board, places, index));
  for (const auto element : level.Dock()->Elements()) sight.dock.push_back(element->UniqueElementID());
  return sight;
}

}  // namespace levels
