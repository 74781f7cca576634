#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawing/occluders.h"

namespace engine {

/// A list as it was painted: with what matters of the raster that each item was given.
struct PaintedList {
  const DrawList& list;
  std::span<const RasterFacts> rasters;
};

/// A painted list made ready to be told apart from another: the pixels of each item, what covers what, and
/// a key of each item by which it is looked for. One is kept from a frame to the next, so that each list is
/// looked through once. The pixels, the keys and their table are made when first asked for, and the pixels
/// and key of an item that matched one of the last list are taken from it.
class PaintedIndex {
 public:
  PaintedIndex() = default;
  explicit PaintedIndex(const PaintedList& painted) { Reset(painted); }
  /// Another list, in the memory of this one's, so that a frame need not ask for it again; what covers what
  /// is taken from `last` where that can be.
  void Reset(const PaintedList& painted, const PaintedIndex* last = nullptr);

  /// After the list and its rasters have moved to other objects, their contents unchanged.
  void Follow(const PaintedList& painted);

  PaintedList Painted() const { return {*list_, rasters_}; }
  const Occluders& Cover() const { return cover_; }
  std::size_t Size() const { return touched_.size(); }
  /// Equal for items that are the same, and differs for most that differ. Made when first asked for.
  std::uint32_t Key(std::size_t index) const {
    return keys_[index] != kNoKey ? keys_[index] : (keys_[index] = MakeKey(index));
  }
  /// The first item from `from` on with this key, or `Size()`. The table of keys is made when first asked.
  std::size_t Find(std::uint32_t key, std::size_t from) const;
  /// Of each item, as `PixelsTouched` gives them.
  std::span<const PixelArea> Touched() const;
  const PixelArea& Touched(std::size_t index) const;
  /// The `count` items from `first` are the same as those of `other` from `otherFirst`.
  void Share(std::size_t first, const PaintedIndex& other, std::size_t otherFirst, std::size_t count) const;

 private:
  const DrawList* list_ = nullptr;
  std::span<const RasterFacts> rasters_;
  Occluders cover_;
  void MakeTable() const;
  std::uint32_t MakeKey(std::size_t index) const;

  /// `kUnknown` until it is first asked for or shared.
  mutable std::vector<PixelArea> touched_;
  /// `kNoKey` until it is first asked for or shared.
  static constexpr std::uint32_t kNoKey = 0;
  mutable std::vector<std::uint32_t> keys_;
  /// Of each bucket of keys, its first item, and of each item, the next in its bucket.
  static constexpr std::uint32_t kNone = ~std::uint32_t(0);
  mutable std::vector<std::uint32_t> heads_;
  mutable std::vector<std::uint32_t> next_;
};

/// The part of a target where the picture of `now` may differ from that of `before`: a few areas, which may
/// overlap, and none when the pictures are the same. The whole target when its size or its views (cameras and
/// clears) differ, or when the areas would hold most of it.
///
/// Otherwise the items of the two lists are matched in order: a pair matches only when the two are the same
/// in all that decides their pixels (artwork, state, raster, and vertices and indices by value). Each item
/// left without a partner, old or new, adds the pixels that it may touch, but for those that later items of
/// its list paint over whole (`Occluders`) if it leaves the stencil alone. So at every pixel outside the
/// areas, the last of the items that paint over it whole is matched or there is none, and all the items
/// after it that touch the pixel are matched, the same in both lists and in the same order; so are those
/// that change the stencil there. The pixel is what painting `now` whole would make of it, and a picture of
/// `before` can keep it.
///
/// Changes that hold most of a picture come in runs, as when all that is shown moves, and finding that out
/// costs more than painting it. With `isMostLikely`, items changed in place are passed over without looking
/// for a nearer partner, and the whole target is given at the first difference past which the lists do not
/// meet again nearby.
std::vector<PixelArea> FindDamage(const PaintedIndex& before, const PaintedIndex& now,
                                  bool isMostLikely = false);
inline std::vector<PixelArea> FindDamage(const PaintedList& before, const PaintedList& now,
                                         bool isMostLikely = false) {
  return FindDamage(PaintedIndex(before), PaintedIndex(now), isMostLikely);
}

/// The pixels that an item of `list` may touch, within its clip and the target.
PixelArea PixelsTouched(const DrawList& list, const DrawList::Item& item);

}  // namespace engine
