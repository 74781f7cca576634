#include "levels/strategy.h"

#include <map>

#include "puzzle/data/level_data.h"
#include "puzzle/dock/dock_base.h"

namespace levels {
namespace {

constexpr int kTriple = Pipkin::LevelData::kSetSize;
constexpr int kMostExtraTiles = 3;
constexpr int kMostInDockForAGamble = 1;

/// Tiles to take, each after those that cover it.
using Plan = std::vector<int>;

int InDock(const Sight& sight, std::optional<int> kind) {
  return static_cast<int>(std::ranges::count(sight.dock, kind));
}

int CountKind(const Sight& sight, const Plan& plan, int kind) {
  return static_cast<int>(std::ranges::count(plan, kind, [&](int index) { return sight.tiles[index].kind; }));
}

/// Adds a tile with all that must go first or goes with it. False when that is held, or more than `limit`.
bool Extend(const Sight& sight, Plan& plan, int index, int limit) {
  if (std::ranges::count(plan, index) > 0) return true;
  const SeenTile& tile = sight.tiles[index];
  const auto add = [&](int other) { return Extend(sight, plan, other, limit); };
  if (tile.isHeld || std::ssize(tile.coveredBy) >= limit || !std::ranges::all_of(tile.coveredBy, add))
    return false;
  plan.push_back(index);
  return std::ssize(plan) <= limit && (!tile.linkedTo || add(*tile.linkedTo));
}

/// The plan with the nearest other of those tiles; empty when none is in reach.
Plan WithOneMore(const Sight& sight, const Plan& plan, const std::vector<int>& tiles, int limit) {
  Plan shortest;
  for (const int index : tiles) {
    Plan longer = plan;
    if (!Extend(sight, longer, index, limit) || longer.size() == plan.size()) continue;
    if (shortest.empty() || longer.size() < shortest.size()) shortest = std::move(longer);
  }
  return shortest;
}

/// Empty when no triple of that kind is in reach, or the dock has no room for it.
Plan PlanTriple(const Sight& sight, int kind, const std::vector<int>& tiles) {
  const int missing = kTriple - InDock(sight, kind);
  if (std::ssize(tiles) < missing) return {};
  const int limit =
      std::min<int>(missing + kMostExtraTiles, DockBase::kSlotCount - int(std::ssize(sight.dock)));
  Plan plan;
  do {
    plan = WithOneMore(sight, plan, tiles, limit);
  } while (!plan.empty() && CountKind(sight, plan, kind) < missing);
  return plan;
}

/// The tiles that can be told, by kind, the highest first.
std::map<int, std::vector<int>> GroupByKind(const Sight& sight) {
  std::map<int, std::vector<int>> groups;
  for (int index = 0; index < std::ssize(sight.tiles); ++index) {
    if (const auto kind = sight.tiles[index].kind) groups[*kind].push_back(index);
  }
  for (auto& [kind, tiles] : groups)
    std::ranges::stable_sort(tiles, {}, [&](int index) { return sight.tiles[index].layer; });
  return groups;
}

std::optional<int> FaceDownTile(const Sight& sight) {
  const auto found = std::ranges::find_if(sight.tiles, [](auto& tile) { return tile.isFree && !tile.kind; });
  if (found == sight.tiles.end() || std::ssize(sight.dock) > kMostInDockForAGamble) return std::nullopt;
  return found - sight.tiles.begin();
}

std::optional<int> TowardsATriple(const Sight& sight) {
  std::optional<int> choice;
  std::pair<int, int> lowestCost;
  for (const auto& [kind, tiles] : GroupByKind(sight)) {
    const Plan plan = PlanTriple(sight, kind, tiles);
    const auto first = std::ranges::find_if(plan, [&](int index) { return sight.tiles[index].isFree; });
    if (first == plan.end()) continue;
    const std::pair<int, int> cost(plan.size(), sight.tiles[*first].layer);
    if (choice && cost >= lowestCost) continue;
    choice = *first;
    lowestCost = cost;
  }
  return choice;
}

/// How much a free tile is worth when it leads to no triple yet.
int Promise(const Sight& sight, int index) {
  const SeenTile& tile = sight.tiles[index];
  int promise = 8 * InDock(sight, tile.kind) - (tile.linkedTo ? 6 : 0);
  for (const SeenTile& other : sight.tiles) {
    if (tile.kind && other.isFree && other.kind == tile.kind) promise += 3;
    if (std::ranges::count(other.coveredBy, index) > 0) promise += other.coveredBy.size() == 1 ? 3 : 1;
  }
  return promise;
}

std::optional<int> MostPromising(const Sight& sight) {
  std::optional<int> choice;
  int highest = std::numeric_limits<int>::min();
  for (int index = 0; index < std::ssize(sight.tiles); ++index) {
    if (!sight.tiles[index].isFree) continue;
    const int promise = Promise(sight, index);
    if (promise <= highest) continue;
    choice = index;
    highest = promise;
  }
  return choice;
}

}  // namespace

std::optional<int> ChooseTile(const Sight& sight) {
  for (const auto choose : {FaceDownTile, TowardsATriple, MostPromising}) {
    if (const auto choice = choose(sight)) return choice;
  }
  return std::nullopt;
}

}  // namespace levels
