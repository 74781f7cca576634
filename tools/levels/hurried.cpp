#include "levels/hurried.h"

#include <map>
#include <tuple>

namespace levels {
namespace {

/// What makes a free tile the better choice, most telling first. A dock that has settled holds no triple, so
/// the kind that it holds most of is the one that makes a triple when it holds two.
using Worth = std::tuple<bool, int, int, int>;

Worth WorthOf(const SeenTile& tile, const Sight& sight, const std::map<int, int>& free) {
  if (!tile.kind) return {false, 0, 0, -tile.layer};
  const int held = static_cast<int>(std::ranges::count(sight.dock, *tile.kind));
  return {true, held, free.at(*tile.kind), -tile.layer};
}

/// How many free tiles of each kind are in sight.
std::map<int, int> CountFree(const Sight& sight) {
  std::map<int, int> free;
  for (const SeenTile& tile : sight.tiles) {
    if (tile.isFree && tile.kind) ++free[*tile.kind];
  }
  return free;
}

}  // namespace

std::optional<int> ChooseHurriedly(const Sight& sight) {
  const std::map<int, int> free = CountFree(sight);
  std::optional<int> choice;
  Worth highest;
  for (int index = 0; index < std::ssize(sight.tiles); ++index) {
    const SeenTile& tile = sight.tiles[index];
    if (!tile.isFree) continue;
    const Worth worth = WorthOf(tile, sight, free);
    if (choice && worth <= highest) continue;
    choice = index;
    highest = worth;
  }
  return choice;
}

}  // namespace levels
