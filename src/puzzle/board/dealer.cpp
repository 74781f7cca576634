/*
 * Deals a level's tiles in sets of one kind. `PrepareInitialTiles` draws a kind for each set
 * through `KindTally` and shuffles the result; `DealTiles` then has `Candidates` give each set its
 * cells. Sets are dealt from the top down, so the shuffled order decides which kinds lie
 * uppermost.
 */
#include "puzzle/board/dealer.h"

#include "engine/core/random.h"
#include "pipkin/core/collections.h"

using engine::Random;
using Pipkin::ElementPosition;
using Pipkin::LevelData;
using Pipkin::TileKind;

namespace {

/// Chooses the kind of one set after another, by index.
class KindTally {
 public:
  explicit KindTally(std::size_t kinds) : counts_(kinds) {}

  int Next() {
    int current = Random::Range(0, static_cast<int>(counts_.size()));
    // A drawn kind with a count of 0 is taken as it is; any other draw gives way to a kind below
    // the highest count, if there is one.
    if (counts_.at(current) > 0) current = LastUnderused(current);
    maxCount_ = std::max(maxCount_, ++counts_[current]);
    return current;
  }

 private:
  /// A kind that the scan passes counts as used from then on, even when it is not chosen.
  int LastUnderused(int current) {
    // With counts {0, 1, 0} and a draw of 1, the scan ends on kind 2 and leaves {1, 1, 1}, which
    // `Next` turns into {1, 1, 2}. The next two picks are then 1 and 0, whatever is drawn.
    for (int kind = 0; kind < std::ssize(counts_); ++kind) {
      if (counts_[kind] < maxCount_) current = kind;
      counts_[kind] = std::max(counts_[kind], 1);
    }
    return current;
  }

  std::vector<int> counts_;
  int maxCount_ = 1;
};

/// A cell that is still to be filled.
struct TileSpawnData {
  ElementPosition position;
  float RandomWeight = 0;

  int LayerIndex() const { return position.layerId; }
  void RecalculateWeight(int baseLayerIndex) {
    // The base layer weighs 3, the next ones down 2 and 1, and anything deeper 0.
    RandomWeight = float(std::max(0, baseLayerIndex - LayerIndex() + 3));
  }
};

/// The cells still to be filled, the top layer's first.
class Candidates {
 public:
  explicit Candidates(const LevelData& level) {
    for (int layerId = 0; layerId < level.AmountOfLayers(); ++layerId) {
      for (const ElementPosition position : level.FilledCellsOf(layerId)) cells_.push_back({position});
    }
  }

  /// The last set is short when the level's tiles are no multiple of three.
  std::vector<ElementPosition> TakeSet() {
    if (cells_.empty()) return {};
    std::vector set{TakeFromTopLayer()};
    for (TileSpawnData& cell : cells_) cell.RecalculateWeight(set.front().layerId);
    while (std::ssize(set) < LevelData::kSetSize && !cells_.empty()) set.push_back(TakeByWeight());
    return set;
  }

 private:
  ElementPosition TakeFromTopLayer() {
    // The cells stay in layer order, so those of the top remaining layer form a run at the front,
    // and its length bounds the draw.
    const auto onTop = std::ranges::count(cells_, cells_.front().LayerIndex(), &TileSpawnData::LayerIndex);
    return TakeAt(Random::Range(0, static_cast<int>(onTop)));
  }

  ElementPosition TakeByWeight() {
    const float drawn = Random::Range(0.0F, Pipkin::Sum(cells_, &TileSpawnData::RandomWeight));
    std::size_t index = 0;
    // With weights 3, 3, 2 and a draw of 4, the sum passes 3 and stops at 6, on index 1. If all
    // weights are 0, the first cell is taken, which is in the highest layer left. The index check
    // keeps rounding from running past the end.
    for (float sum = cells_[0].RandomWeight; sum < drawn && index + 1 < cells_.size();)
      sum += cells_[++index].RandomWeight;
    return TakeAt(index);
  }

  ElementPosition TakeAt(std::size_t index) {
    const ElementPosition position = cells_[index].position;
    cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(index));
    return position;
  }

  std::vector<TileSpawnData> cells_;
};

}  // namespace

std::vector<TileKind> PrepareInitialTiles(const LevelData& level, const std::vector<TileKind>& kinds) {
  KindTally tally(kinds.size());
  std::vector<TileKind> sets;
  // Rounds up: 10 tiles make 4 sets, the last to be dealt holding a single tile.
  for (int left = level.GetAmountOfFilledCells(); left > 0; left -= LevelData::kSetSize)
    sets.push_back(kinds[tally.Next()]);
  Pipkin::Shuffle(sets);
  return sets;
}

std::vector<DealtTile> DealTiles(const LevelData& level, const std::vector<TileKind>& kinds) {
  Candidates candidates(level);
  std::vector<DealtTile> dealt;
  for (const TileKind& kind : PrepareInitialTiles(level, kinds)) {
    for (const ElementPosition position : candidates.TakeSet())
      dealt.push_back({kind, position, level.GetCell(position).Effect});
  }
  return dealt;
}
