#include "engine/render/drawing/damage.h"

#include <cstring>

namespace engine {
namespace {

/// How far past a difference each list is searched for an item that the other has further on.
constexpr std::size_t kLookAhead = 32;
/// Most differences are of a few items: pairs that pass over this many items or fewer are tried one by one
/// before either list's hashes are made.
constexpr std::size_t kNearby = 2 * kLookAhead;
/// Past this share of the target's pixels in its areas, the whole is painted: with the passes that parts
/// take, it costs no more, and the rest of the lists need not be matched.
constexpr double kMostShareInParts = 0.4;
/// Each area costs another pass over the list; two are merged when the pixels between them cost less.
constexpr std::size_t kMostAreas = 4;
constexpr std::int64_t kPixelsWorthAPass = 64 * 64;
/// A point this close to the eye, or behind it, may throw its triangles anywhere on the picture.
constexpr float kNearestW = 1e-6F;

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

/// Of most of what `Same` compares, so that equal items hash alike: of the vertices only the first and the
/// last, since an item that moved or changed moves or changes them too, nearly always, and `Same` tells.
std::uint64_t HashOf(const PaintedList& painted, std::size_t index) {
  const DrawList::Item& item = painted.list.Items()[index];
  const DrawState& state = item.state;
  std::uint64_t hash = Mix(item.artworkId, Bits(item.density));
  hash = Mix(hash, painted.rasters[index].serial);
  hash = Mix(hash, Bits(state.material));
  hash = Mix(hash, state.materialRevision);
  if (state.clip) hash = Mix(Mix(hash, Bits(state.clip->Min())), Bits(state.clip->Size()));
  hash = Mix(hash, state.masked | unsigned(state.stencil) << 1 | state.stencilLevel << 8 | state.view << 16);
  hash = Mix(hash, Bits(state.maskCutoff));
  hash = Mix(hash, std::uint64_t(item.vertexCount) << 32 | item.indexCount);
  const std::span<const Vertex> vertices = painted.list.VerticesOf(item);
  if (vertices.empty()) return hash;
  for (const Vertex* vertex : {&vertices.front(), &vertices.back()}) {
    hash = Mix(Mix(hash, Bits(Vec2(vertex->position))), Bits(vertex->uv));
    hash = Mix(Mix(hash, Bits(vertex->position.z)), Bits(vertex->color));
  }
  return hash;
}

bool SameIndices(const DrawList& a, const DrawList::Item& x, const DrawList& b, const DrawList::Item& y) {
  return std::ranges::equal(a.IndicesOf(x), b.IndicesOf(y), [&](std::uint32_t i, std::uint32_t j) {
    return i - x.firstVertex == j - y.firstVertex;
  });
}

/// Whether the two items give the same pixels, wherever they lie in their lists.
bool Same(const PaintedList& a, std::size_t i, const PaintedList& b, std::size_t j) {
  const DrawList::Item& x = a.list.Items()[i];
  const DrawList::Item& y = b.list.Items()[j];
  if (x.artworkId != y.artworkId || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount ||
      a.rasters[i].serial != b.rasters[j].serial || x.density != y.density || x.state != y.state)
    return false;
  const std::span<const Vertex> first = a.list.VerticesOf(x);
  return std::memcmp(first.data(), b.list.VerticesOf(y).data(), first.size_bytes()) == 0 &&
         SameIndices(a.list, x, b.list, y);
}

/// Collects areas, merging those that are cheaper to paint as one.
class Areas {
 public:
  void Add(PixelArea area) {
    if (area.IsEmpty()) return;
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
  Alignment(const PaintedIndex& before, const PaintedIndex& now) : old_(before), new_(now) {}

  std::vector<PixelArea> Differences() {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old_.Size() && j < new_.Size()) {
      if (Same(old_.Painted(), i, new_.Painted(), j)) {
        new_.Share(j++, old_, i++);
        continue;
      }
      const auto [skipOld, skipNew] = NextMatch(i, j);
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

  /// How many of each to pass over to the nearest pair that matches again. When none is near, the items
  /// looked through have no partner further on, and all of them are passed over.
  Skips NextMatch(std::size_t i, std::size_t j) const {
    if (const auto near = NearbyMatch(i, j)) return *near;
    std::optional<Skips> best;
    const auto consider = [&](std::size_t oldAt, std::size_t newAt) {
      if (oldAt >= old_.Size() || newAt >= new_.Size()) return;
      if (!Same(old_.Painted(), oldAt, new_.Painted(), newAt)) return;
      const Skips skips{oldAt - i, newAt - j};
      if (!best || skips.first + skips.second < best->first + best->second) best = skips;
    };
    for (std::size_t ahead = 0; ahead < kLookAhead; ++ahead) {
      if (best && ahead >= best->first + best->second) break;
      if (i + ahead < old_.Size()) consider(i + ahead, new_.Find(old_.Hash(i + ahead), j));
      if (j + ahead < new_.Size()) consider(old_.Find(new_.Hash(j + ahead), i), j + ahead);
    }
    return best.value_or(Skips{std::min(kLookAhead, old_.Size() - i), std::min(kLookAhead, new_.Size() - j)});
  }

  /// The pair that passes over the fewest items, if it passes over no more than `kNearby`; past the end of
  /// both lists when all that is left of them is nearer and nothing in it matches.
  std::optional<Skips> NearbyMatch(std::size_t i, std::size_t j) const {
    const std::size_t oldLeft = old_.Size() - i;
    const std::size_t newLeft = new_.Size() - j;
    const std::size_t mostPassed = oldLeft + newLeft - 2;
    for (std::size_t passed = 1; passed <= std::min(kNearby, mostPassed); ++passed) {
      const std::size_t fewestOld = passed < newLeft ? 0 : passed - newLeft + 1;
      for (std::size_t oldSkip = fewestOld; oldSkip <= passed && oldSkip < oldLeft; ++oldSkip) {
        if (Same(old_.Painted(), i + oldSkip, new_.Painted(), j + passed - oldSkip))
          return Skips{oldSkip, passed - oldSkip};
      }
    }
    if (mostPassed <= kNearby) return Skips{oldLeft, newLeft};
    return std::nullopt;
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
      for (const PixelArea& left : side.Cover().Uncovered(index, touched)) areas_.Add(left);
    }
  }

  PixelArea Whole() const { return PixelArea::Of(new_.Painted().list.TargetSize()); }
  bool IsMostOfTheTarget() const { return areas_.Pixels() > kMostShareInParts * double(Whole().Pixels()); }

  const PaintedIndex& old_;
  const PaintedIndex& new_;
  Areas areas_;
};

/// The clip's pixels, and those that it cuts through.
PixelArea Outwards(const Rect& clip) {
  return {Vec2Int(glm::floor(clip.Min())), Vec2Int(glm::ceil(clip.Max()))};
}

}  // namespace

PaintedIndex::PaintedIndex(const PaintedList& painted)
    : list_(&painted.list),
      rasters_(painted.rasters),
      cover_(painted.list, painted.rasters),
      touched_(painted.list.Items().size()),
      isTouchedKnown_(touched_.size()),
      touchedUnknown_(touched_.size()) {}

void PaintedIndex::Follow(const PaintedList& painted) {
  list_ = &painted.list;
  rasters_ = painted.rasters;
}

std::span<const PixelArea> PaintedIndex::Touched() const {
  for (std::size_t index = 0; touchedUnknown_ > 0 && index < touched_.size(); ++index) Touched(index);
  return touched_;
}

const PixelArea& PaintedIndex::Touched(std::size_t index) const {
  if (!isTouchedKnown_[index]) {
    touched_[index] = PixelsTouched(*list_, list_->Items()[index]);
    isTouchedKnown_[index] = true;
    --touchedUnknown_;
  }
  return touched_[index];
}

void PaintedIndex::Share(std::size_t index, const PaintedIndex& other, std::size_t otherIndex) const {
  if (isTouchedKnown_[index] || !other.isTouchedKnown_[otherIndex]) return;
  touched_[index] = other.touched_[otherIndex];
  isTouchedKnown_[index] = true;
  --touchedUnknown_;
}

std::uint64_t PaintedIndex::Hash(std::size_t index) const {
  MakeHashes();
  return hashes_[index];
}

std::size_t PaintedIndex::Find(std::uint64_t hash, std::size_t from) const {
  MakeHashes();
  const auto found = std::ranges::lower_bound(byHash_, std::pair(hash, from));
  return found != byHash_.end() && found->first == hash ? found->second : Size();
}

void PaintedIndex::MakeHashes() const {
  if (hashes_.size() == touched_.size()) return;
  hashes_.reserve(touched_.size());
  byHash_.reserve(touched_.size());
  for (std::size_t index = 0; index < touched_.size(); ++index) {
    hashes_.push_back(HashOf(Painted(), index));
    byHash_.emplace_back(hashes_.back(), index);
  }
  std::ranges::sort(byHash_);
}

PixelArea PixelsTouched(const DrawList& list, const DrawList::Item& item) {
  const Vec2 size(list.TargetSize());
  PixelArea within = PixelArea::Of(list.TargetSize());
  if (item.state.clip) within = within.Overlap(Outwards(*item.state.clip));
  const Mat4& toClip = list.Views()[item.state.view].worldToClip;
  Vec2 low(size);
  Vec2 high(0);
  for (const Vertex& vertex : list.VerticesOf(item)) {
    const Vec4 clip = toClip * Vec4(vertex.position, 1);
    if (!(clip.w > kNearestW)) return within;
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.0F) / 2.0F * size;
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return within;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  // Kept within the target before it becomes whole numbers; a pixel more each way for rounding in the driver.
  low = glm::clamp(glm::floor(low), Vec2(0), size);
  high = glm::clamp(glm::ceil(high), Vec2(0), size);
  return within.Overlap({Vec2Int(low) - 1, Vec2Int(high) + 1});
}

std::vector<PixelArea> FindDamage(const PaintedIndex& before, const PaintedIndex& now) {
  const DrawList& old = before.Painted().list;
  const DrawList& list = now.Painted().list;
  if (old.TargetSize() != list.TargetSize() || !std::ranges::equal(old.Views(), list.Views()))
    return {PixelArea::Of(list.TargetSize())};
  return Alignment(before, now).Differences();
}

}  // namespace engine
