#pragma once

#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/pixel_area.h"

namespace engine {

/// What finding damage needs to know of the raster that an item was given.
struct RasterFacts {
  std::uint64_t serial = 0;  ///< `Raster::Serial`.
  bool isOpaque = false;
};

/// Where a list's colours start to show in an area.
struct ShownFrom {
  /// The first item whose colours may show there: those before it show nothing, but for what they do to
  /// the stencil.
  std::size_t item = 0;
  /// That item paints over all of the area itself, so the views' clears before it show nothing either.
  bool isPaintedOver = false;

  bool operator==(const ShownFrom&) const = default;
};

/// The pixels of a target that items of a list paint over whole, whatever was there: those inside opaque
/// upright quads in plain colour, and all of them where a later view clears the target.
class Occluders {
 public:
  Occluders() = default;
  /// `rasters` has one for each item.
  Occluders(const DrawList& list, std::span<const RasterFacts> rasters) { Reset(list, rasters); }
  /// Those of another list, in the memory of these.
  void Reset(const DrawList& list, std::span<const RasterFacts> rasters);
  /// The same, taking the covers of `last`, made of `lastList`, when the items that paint over others are
  /// the same in both lists, in the same order, with the same views.
  void Reset(const DrawList& list, std::span<const RasterFacts> rasters, const Occluders& last,
             const DrawList& lastList);

  /// What is left of `area` once all that is painted over it after the item at `index` is taken away, in
  /// `left`: a few areas, which may hold more than is left when what covers it is intricate.
  void Uncovered(std::size_t index, const PixelArea& area, std::vector<PixelArea>& left) const;
  /// Of the items that may show anywhere in `area`, the first.
  ShownFrom FirstShown(const PixelArea& area) const;

 private:
  /// Hides the colours that the items before `before` painted there.
  struct Cover {
    std::size_t before;
    PixelArea area;
    bool isItem;  ///< Else the clear of a view.
  };

  /// An opaque upright quad of an item, in the target's pixels.
  struct Tile {
    std::size_t item;
    Rect area;
  };

  void FindPainters(const DrawList& list, std::span<const RasterFacts> rasters);
  bool ArePaintersAlike(const DrawList& list, const Occluders& last, const DrawList& lastList) const;
  void AddCovers(const DrawList& list);
  void AddTiles(const DrawList& list, std::size_t index);
  void AddRun(const DrawList& list, std::span<const Tile> run);
  void AddCover(std::size_t before, const PixelArea& area);
  void AddClears(const DrawList& list);
  void SortCovers();

  std::vector<Cover> covers_;
  /// The items, in order, that are opaque and paint their colour as it is: those that may cover others.
  std::vector<std::size_t> painters_;
  std::vector<Tile> tiles_;
};

}  // namespace engine
