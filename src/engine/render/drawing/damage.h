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

/// The part of a target where the picture of `now` may differ from that of `before`: a few areas, which may
/// overlap, and none when the pictures are the same. The whole target when its size or its views (cameras and
/// clears) differ.
///
/// Otherwise the items of the two lists are matched in order: a pair matches only when the two are the same
/// in all that decides their pixels (artwork, state, raster, and vertices and indices by value). Each item
/// left without a partner, old or new, adds the pixels that it may touch, but for those that later items of
/// its list paint over whole (`Occluders`) if it leaves the stencil alone. So at every pixel outside the
/// areas, the last of the items that paint over it whole is matched or there is none, and all the items
/// after it that touch the pixel are matched, the same in both lists and in the same order; so are those
/// that change the stencil there. The pixel is what painting `now` whole would make of it, and a picture of
/// `before` can keep it.
std::vector<PixelArea> FindDamage(const PaintedList& before, const PaintedList& now);

/// The pixels that an item of `list` may touch, within its clip and the target.
PixelArea PixelsTouched(const DrawList& list, const DrawList::Item& item);

}  // namespace engine
