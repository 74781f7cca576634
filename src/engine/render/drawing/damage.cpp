#include "engine/render/drawing/damage.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/render/drawing/view_pixels.h"

namespace engine {
namespace {

/// How far past a difference each list is searched for an item that the other has further on.
constexpr std::size_t kLookAhead = 32;
/// Most differences are of a few items: pairs that pass over this many items or fewer are tried one by one
/// before either list's items are looked up by their keys.
constexpr std::size_t kNearby = 2 * kLookAhead;
/// Items that match are compared this many at a time.
constexpr std::size_t kRunBlock = 32;
/// Past this share of the target's pixels in its areas, the whole is painted: with the passes that parts
/// take, it costs no more, and the rest of the lists need not be matched.
constexpr double kMostShareInParts = 0.4;
/// Each area costs another pass over the list; two are merged when the pixels between them cost less.
constexpr std::size_t kMostAreas = 4;
constexpr std::int64_t kPixelsWorthAPass = 64 * 64;
/// Pixels that no item touches, as they lie outside every target.
constexpr PixelArea kUnknown{Vec2Int(std::numeric_limits<int>::max()),
                             Vec2Int(std::numeric_limits<int>::min())};

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

template <class T>
std::uint64_t Bits(T value) {
  static_assert(sizeof(T) <= sizeof(std::uint64_t));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

/// Equal for items that are the same, and tells most that differ apart at a glance: of the artwork, its
/// raster and material, the counts, the view and the first vertex, which moves or changes when the item
/// does, nearly always.
std::uint32_t KeyOf(const PaintedList& painted, std::size_t index) {
  const DrawList::Item& item = painted.list.Items()[index];
  std::uint64_t words[sizeof(Vertex) / sizeof(std::uint64_t)] = {};
  if (item.vertexCount > 0) std::memcpy(words, &painted.list.Vertices()[item.firstVertex], sizeof words);
  const std::uint64_t what = item.artworkId ^ std::uint64_t(item.vertexCount) << 32 ^
                             std::rotl(words[0], 17) ^ std::uint64_t(item.state.view) << 56;
  const std::uint64_t how = painted.rasters[index].serial ^ Bits(item.state.material) ^
                            std::rotl(words[1], 29) ^ std::rotl(words[2], 43);
  return std::uint32_t(Mix(Mix(what, how), what) >> 32);
}

/// Whether the two items are alike in all but where their vertices and indices lie in their lists.
bool SameButWhere(const PaintedList& a, std::size_t i, const PaintedList& b, std::size_t j) {
  const DrawList::Item& x = a.list.Items()[i];
  const DrawList::Item& y = b.list.Items()[j];
  return x.artworkId == y.artworkId && x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
         a.rasters[i].serial == b.rasters[j].serial && x.density == y.density && x.state == y.state;
}

template <class T>
bool SameBytes(const T* a, const T* b, std::size_t count) {
  return count == 0 || std::memcmp(a, b, count * sizeof(T)) == 0;
}

/// Whether the indices of `a` from `first` to `end` are those of `b` from `first + shift` on, each pointing
/// `vertexShift` vertices further on.
bool SameIndices(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::uint32_t first,
                 std::uint32_t end, std::uint32_t shift, std::uint32_t vertexShift) {
  if (vertexShift == 0)
    return SameBytes(a.data() + first, b.data() + std::uint32_t(first + shift), end - first);
  std::uint32_t differs = 0;
  for (std::uint32_t at = first; at < end; ++at) differs |= b[at + shift] - a[at] - vertexShift;
  return differs == 0;
}

/// Whether the two items give the same pixels, wherever they lie in their lists.
bool Same(const PaintedList& a, std::size_t i, const PaintedList& b, std::size_t j) {
  if (!SameButWhere(a, i, b, j)) return false;
  const DrawList::Item& x = a.list.Items()[i];
  const DrawList::Item& y = b.list.Items()[j];
  const std::span<const Vertex> first = a.list.VerticesOf(x);
  return SameBytes(first.data(), b.list.VerticesOf(y).data(), first.size()) &&
         SameIndices(a.list.Indices(), b.list.Indices(), x.firstIndex, x.firstIndex + x.indexCount,
                     y.firstIndex - x.firstIndex, y.firstVertex - x.firstVertex);
}

/// How many items from `i` of `a` and `j` of `b` on are the same pair by pair, up to `kRunBlock`; fewer
/// when it ends sooner. Those alike but for where they lie, one after another in both lists, are compared
/// at once by their vertices and indices. Before the first change, the items lie at the same places, and a
/// block of them is compared byte for byte first.
std::size_t SameRun(const PaintedList& a, std::size_t i, const PaintedList& b, std::size_t j) {
  const std::span<const DrawList::Item> xs = a.list.Items();
  const std::span<const DrawList::Item> ys = b.list.Items();
  const std::uint32_t vertexShift = ys[j].firstVertex - xs[i].firstVertex;
  const std::uint32_t indexShift = ys[j].firstIndex - xs[i].firstIndex;
  const std::uint32_t firstVertex = xs[i].firstVertex;
  const std::uint32_t firstIndex = xs[i].firstIndex;
  std::uint32_t vertexEnd = firstVertex;
  std::uint32_t indexEnd = firstIndex;
  const std::size_t most = std::min({kRunBlock, xs.size() - i, ys.size() - j});
  const bool isBlockAlike =
      vertexShift == 0 && indexShift == 0 && SameBytes(xs.data() + i, ys.data() + j, most);
  std::size_t count = 0;
  for (; count < most; ++count) {
    const DrawList::Item& x = xs[i + count];
    const DrawList::Item& y = ys[j + count];
    const bool alike = isBlockAlike ? a.rasters[i + count].serial == b.rasters[j + count].serial
                                    : y.firstVertex - x.firstVertex == vertexShift &&
                                          y.firstIndex - x.firstIndex == indexShift &&
                                          SameButWhere(a, i + count, b, j + count);
    if (x.firstVertex != vertexEnd || x.firstIndex != indexEnd || !alike) break;
    vertexEnd += x.vertexCount;
    indexEnd += x.indexCount;
  }
  if (count == 0) return 0;
  const bool same =
      SameBytes(a.list.Vertices().data() + firstVertex, b.list.Vertices().data() + ys[j].firstVertex,
                vertexEnd - firstVertex) &&
      SameIndices(a.list.Indices(), b.list.Indices(), firstIndex, indexEnd, indexShift, vertexShift);
  if (same) return count;
  std::size_t alike = 0;
  while (alike < count && Same(a, i + alike, b, j + alike)) ++alike;
  return alike;
}

/// The keys of a few items of a list from `first` on, and where each lies among them.
class NearbyKeys {
 public:
  static constexpr std::size_t kMissing = kNearby + 1;

  NearbyKeys(const PaintedIndex& index, std::size_t first, std::size_t count) {
    heads_.fill(kNone);
    for (std::size_t at = count; at-- > 0;) {
      keys_[at] = index.Key(first + at);
      next_[at] = std::exchange(heads_[keys_[at] % kBuckets], std::uint8_t(at));
    }
  }

  /// How far from the first the nearest item with the key lies, or `kMissing`; `After` gives the next.
  std::size_t Find(std::uint32_t key) const { return Skip(heads_[key % kBuckets], key); }
  std::size_t After(std::size_t at, std::uint32_t key) const { return Skip(next_[at], key); }

 private:
  static constexpr std::size_t kBuckets = 128;
  static constexpr std::uint8_t kNone = 0xFF;

  std::size_t Skip(std::uint8_t at, std::uint32_t key) const {
    while (at != kNone && keys_[at] != key) at = next_[at];
    return at == kNone ? kMissing : at;
  }

  std::array<std::uint8_t, kBuckets> heads_;
  std::array<std::uint8_t, kNearby + 1> next_;
  std::array<std::uint32_t, kNearby + 1> keys_;
};

/// Collects areas, merging those that are cheaper to paint as one.
class Areas {
 public:
  void Add(PixelArea area) {
    const auto holds = [&](const PixelArea& it) { return it.Around(area) == it; };
    if (area.IsEmpty() || std::ranges::any_of(areas_, holds)) return;
    while (!areas_.empty()) {
      const auto cheapest =
          std::ranges::min_element(areas_, {}, [&](const auto& it) { return Extra(it, area); });
      if (Extra(*cheapest, area) > kPixelsWorthAPass && areas_.size() < kMostAreas) break;
      area = area.Around(*cheapest);
      areas_.erase(cheapest);
    }
    areas_.push_back(area);
  }

  std::vector<PixelArea> Take() { return std::move(areas_); }
  /// Counting twice those where areas overlap.
  std::int64_t Pixels() const {
    std::int64_t pixels = 0;
    for (const PixelArea& area : areas_) pixels += area.Pixels();
    return pixels;
  }

 private:
  static std::int64_t Extra(const PixelArea& a, const PixelArea& b) {
    return a.Around(b).Pixels() - a.Pixels() - b.Pixels();
  }

  std::vector<PixelArea> areas_;
};

/// Walks both lists in order, and adds the items that find no partner.
class Alignment {
 public:
  Alignment(const PaintedIndex& before, const PaintedIndex& now, bool isMostLikely)
      : old_(before), new_(now), isMostLikely_(isMostLikely) {}

  std::vector<PixelArea> Differences() {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old_.Size() && j < new_.Size()) {
      if (const std::size_t run = SameRun(old_.Painted(), i, new_.Painted(), j)) {
        new_.Share(j, old_, i, run);
        i += run, j += run;
        continue;
      }
      // When most is likely to have changed, items changed in place are passed over at the least cost, and
      // the whole is given up on at once when nothing near matches.
      std::optional<Skips> next = isMostLikely_ ? InPlaceMatch(i, j) : std::nullopt;
      if (!next) next = NearbyMatch(i, j);
      if (!next && isMostLikely_) return {Whole()};
      if (!next) next = FarMatch(i, j);
      // With no partner found, the items looked through have none further on, and all of them are passed
      // over.
      const auto [skipOld, skipNew] =
          next.value_or(Skips{std::min(kLookAhead, old_.Size() - i), std::min(kLookAhead, new_.Size() - j)});
      AddItems(old_, i, i + skipOld);
      AddItems(new_, j, j + skipNew);
      i += skipOld, j += skipNew;
      if (IsMostOfTheTarget()) return {Whole()};
    }
    AddItems(old_, i, old_.Size());
    AddItems(new_, j, new_.Size());
    return IsMostOfTheTarget() ? std::vector{Whole()} : areas_.Take();
  }

 private:
  using Skips = std::pair<std::size_t, std::size_t>;

  bool Matches(std::size_t i, std::size_t j) const {
    return old_.Key(i) == new_.Key(j) && Same(old_.Painted(), i, new_.Painted(), j);
  }

  /// The nearest pair that matches again as many items on in both lists, within `kLookAhead`, as when the
  /// items between changed in place; tried without their keys.
  std::optional<Skips> InPlaceMatch(std::size_t i, std::size_t j) const {
    const std::size_t most = std::min({kLookAhead, old_.Size() - i, new_.Size() - j});
    for (std::size_t skip = 1; skip < most; ++skip) {
      if (Same(old_.Painted(), i + skip, new_.Painted(), j + skip)) return Skips{skip, skip};
    }
    return std::nullopt;
  }

  /// How many of each to pass over to the nearest pair that matches again, when none is near: one of them
  /// within `kLookAhead`, found by its key in the other list.
  std::optional<Skips> FarMatch(std::size_t i, std::size_t j) const {
    std::optional<Skips> best;
    const auto consider = [&](std::size_t oldAt, std::size_t newAt) {
      if (oldAt >= old_.Size() || newAt >= new_.Size()) return;
      if (!Matches(oldAt, newAt)) return;
      const Skips skips{oldAt - i, newAt - j};
      if (!best || skips.first + skips.second < best->first + best->second) best = skips;
    };
    for (std::size_t ahead = 0; ahead < kLookAhead; ++ahead) {
      if (best && ahead >= best->first + best->second) break;
      if (i + ahead < old_.Size()) consider(i + ahead, new_.Find(old_.Key(i + ahead), j));
      if (j + ahead < new_.Size()) consider(old_.Find(new_.Key(j + ahead), i), j + ahead);
    }
    return best;
  }

  /// The pair that passes over the fewest items, the fewest of the old first, if it passes over no more
  /// than `kNearby`; past the end of both lists when all that is left of them is nearer and nothing in it
  /// matches. Each old item within reach is looked for among the new ones by its key.
  std::optional<Skips> NearbyMatch(std::size_t i, std::size_t j) const {
    const std::size_t oldLeft = old_.Size() - i;
    const std::size_t newLeft = new_.Size() - j;
    const std::size_t most = std::min(kNearby, oldLeft + newLeft - 2);
    const NearbyKeys nearby(new_, j, std::min(newLeft, most + 1));
    std::optional<Skips> best;
    const auto fewest = [&] { return best ? best->first + best->second : most + 1; };
    for (std::size_t oldSkip = 0; oldSkip < std::min(oldLeft, most + 1) && oldSkip < fewest(); ++oldSkip) {
      const std::uint32_t key = old_.Key(i + oldSkip);
      for (std::size_t newSkip = nearby.Find(key); newSkip != NearbyKeys::kMissing;
           newSkip = nearby.After(newSkip, key)) {
        if (oldSkip + newSkip >= fewest()) break;
        if (oldSkip + newSkip > 0 && Same(old_.Painted(), i + oldSkip, new_.Painted(), j + newSkip)) {
          best = Skips{oldSkip, newSkip};
          break;
        }
      }
    }
    if (!best && oldLeft + newLeft - 2 <= kNearby) return Skips{oldLeft, newLeft};
    return best;
  }

  /// A change to the stencil shows wherever later items test it, even under what is painted over it.
  void AddItems(const PaintedIndex& side, std::size_t first, std::size_t end) {
    const DrawList& list = side.Painted().list;
    for (std::size_t index = first; index < end; ++index) {
      const DrawList::Item& item = list.Items()[index];
      const PixelArea& touched = side.Touched(index);
      if (item.state.stencil != DrawState::Stencil::Test) {
        areas_.Add(touched);
        continue;
      }
      side.Cover().Uncovered(index, touched, uncovered_);
      for (const PixelArea& left : uncovered_) areas_.Add(left);
    }
  }

  PixelArea Whole() const { return PixelArea::Of(new_.Painted().list.TargetSize()); }
  bool IsMostOfTheTarget() const { return areas_.Pixels() > kMostShareInParts * double(Whole().Pixels()); }

  const PaintedIndex& old_;
  const PaintedIndex& new_;
  bool isMostLikely_;
  Areas areas_;
  std::vector<PixelArea> uncovered_;
};

/// The clip's pixels, and those that it cuts through.
PixelArea Outwards(const Rect& clip) {
  return {Vec2Int(glm::floor(clip.Min())), Vec2Int(glm::ceil(clip.Max()))};
}

}  // namespace

void PaintedIndex::Reset(const PaintedList& painted, const PaintedIndex* last) {
  list_ = &painted.list;
  rasters_ = painted.rasters;
  if (last) {
    cover_.Reset(painted.list, painted.rasters, last->cover_, *last->list_);
  } else {
    cover_.Reset(painted.list, painted.rasters);
  }
  touched_.assign(painted.list.Items().size(), kUnknown);
  keys_.assign(touched_.size(), kNoKey);
  heads_.clear();
}

void PaintedIndex::Follow(const PaintedList& painted) {
  list_ = &painted.list;
  rasters_ = painted.rasters;
}

std::span<const PixelArea> PaintedIndex::Touched() const {
  for (std::size_t index = 0; index < touched_.size(); ++index) Touched(index);
  return touched_;
}

const PixelArea& PaintedIndex::Touched(std::size_t index) const {
  if (touched_[index] == kUnknown) touched_[index] = PixelsTouched(*list_, list_->Items()[index]);
  return touched_[index];
}

void PaintedIndex::Share(std::size_t first, const PaintedIndex& other, std::size_t otherFirst,
                         std::size_t count) const {
  for (std::size_t at = 0; at < count; ++at) {
    if (touched_[first + at] == kUnknown) touched_[first + at] = other.touched_[otherFirst + at];
    if (keys_[first + at] == kNoKey) keys_[first + at] = other.keys_[otherFirst + at];
  }
}

std::uint32_t PaintedIndex::MakeKey(std::size_t index) const {
  const std::uint32_t key = KeyOf(Painted(), index);
  return key == kNoKey ? key + 1 : key;
}

// Each item is found from the head of its bucket, in the order of the list.
std::size_t PaintedIndex::Find(std::uint32_t key, std::size_t from) const {
  MakeTable();
  for (std::uint32_t at = heads_[key & (heads_.size() - 1)]; at != kNone; at = next_[at]) {
    if (at >= from && keys_[at] == key) return at;
  }
  return Size();
}

void PaintedIndex::MakeTable() const {
  if (!heads_.empty()) return;
  heads_.assign(std::bit_ceil(2 * keys_.size() + 1), kNone);
  next_.resize(keys_.size());
  for (std::size_t index = keys_.size(); index-- > 0;) {
    std::uint32_t& head = heads_[Key(index) & (heads_.size() - 1)];
    next_[index] = std::exchange(head, std::uint32_t(index));
  }
}

PixelArea PixelsTouched(const DrawList& list, const DrawList::Item& item) {
  const Vec2 size(list.TargetSize());
  PixelArea within = PixelArea::Of(list.TargetSize());
  if (item.state.clip) within = within.Overlap(Outwards(*item.state.clip));
  const ViewPixels toPixels(list.Views()[item.state.view].worldToClip, size);
  Vec2 low(size);
  Vec2 high(0);
  for (const Vertex& vertex : list.VerticesOf(item)) {
    const std::optional<Vec2> pixel = toPixels.At(vertex.position);
    if (!pixel || !std::isfinite(pixel->x) || !std::isfinite(pixel->y)) return within;
    low = glm::min(low, *pixel);
    high = glm::max(high, *pixel);
  }
  // Kept within the target before it becomes whole numbers; a pixel more each way for rounding in the driver.
  low = glm::clamp(glm::floor(low), Vec2(0), size);
  high = glm::clamp(glm::ceil(high), Vec2(0), size);
  return within.Overlap({Vec2Int(low) - 1, Vec2Int(high) + 1});
}

std::vector<PixelArea> FindDamage(const PaintedIndex& before, const PaintedIndex& now, bool isMostLikely) {
  const DrawList& old = before.Painted().list;
  const DrawList& list = now.Painted().list;
  if (old.TargetSize() != list.TargetSize() || !std::ranges::equal(old.Views(), list.Views()))
    return {PixelArea::Of(list.TargetSize())};
  return Alignment(before, now, isMostLikely).Differences();
}

}  // namespace engine
