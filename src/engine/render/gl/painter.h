#pragma once

#include "engine/render/atlas/atlas.h"
#include "engine/render/drawing/occluders.h"
#include "engine/render/gl/shading.h"

namespace engine {

/// Draws a list into the current framebuffer, with one call for each run of items that share their state
/// and their atlas texture.
class Painter {
 public:
  /// Materials' textures made ahead are taken from `rasters`, which must outlive it.
  Painter(int pageSide, RasterCache& rasters);
  ~Painter();

  /// `rasters` has one for each item. The list's area starts at `origin`; what lies around it becomes
  /// `surround`, and the area itself black of the same opacity until a view clears it.
  void Paint(const DrawList& list, std::span<const std::shared_ptr<Raster>> rasters, Vec2Int origin,
             Color surround);

  /// `Paint` in two steps, so that a picture can be painted in parts. This one puts the rasters in place
  /// and sends the list, which then stays valid until the next call.
  void Prepare(const DrawList& list, std::span<const std::shared_ptr<Raster>> rasters);
  /// Sends the prepared list again, its rasters where they were, once other drawing has used the buffers.
  void Resend(const DrawList& list) { Upload(list, places_); }
  /// Paints the prepared list as `Paint` does, but only `within` the framebuffer's pixels, or all of them
  /// when none, and leaves out the colours of the items before `shown`, which must be painted over, and
  /// the clears that it paints over. Given the pixels that each item may touch, in the list's own, it also
  /// leaves out the items that touch none within.
  void PaintWithin(const DrawList& list, Vec2Int origin, Color surround,
                   const std::optional<PixelArea>& within, ShownFrom shown = {},
                   std::span<const PixelArea> touched = {});

  /// How often art that had its place in a texture has been moved, so that a picture painted before then
  /// cannot be mended in part.
  std::uint64_t Moves() const { return atlas_.Moves(); }
  /// Since the last `Prepare`.
  int DrawCalls() const { return drawCalls_; }
  void StartAfreshSoon() { atlas_.StartAfreshSoon(); }
  Shading& Programs() { return shading_; }

 private:
  using Places = std::span<const Atlas::Place* const>;

  /// Items that one call can draw: they follow one another in the indices, in one state and texture.
  struct Batch {
    std::size_t first, end;
  };

  void Upload(const DrawList& list, Places places);
  void FindBatches(std::span<const DrawList::Item> items, Places places);
  /// Draws the batch but for the colours of items before `firstShown`.
  void DrawBatch(const DrawList& list, const Batch& batch, std::size_t firstShown);
  /// Draws the batch's items from `first`, which is not outside, up to the last that follows without a long
  /// gap of those outside, and returns the index of the next that is not outside, or `end`.
  std::size_t DrawRun(std::span<const DrawList::Item> items, std::size_t first, std::size_t end);
  /// Whether the item at `index` touches nothing of what is painted now.
  bool IsOutside(std::size_t index) const;

  enum Buffer { kVertices, kAtlasUvs, kIndices, kBufferCount };

  Atlas atlas_;
  Shading shading_;
  unsigned buffers_[kBufferCount] = {};
  std::vector<Vec2> atlasUvs_;
  Places places_;
  std::vector<Batch> batches_;
  /// Whether an item of the prepared list tests the stencil.
  bool readsStencil_ = false;
  std::optional<PixelArea> within_;
  /// `within_` in the list's pixels, and what each item touches there.
  PixelArea listArea_;
  std::span<const PixelArea> touched_;
  Vec2Int origin_;
  int drawCalls_ = 0;
};

/// Paints what `Paint` would if the list had no items: the surround and the views' clears. It needs no
/// program, so a window can show it while the first frame's programs are still to be compiled.
void PaintClears(const DrawList& list, Vec2Int origin, Color surround);

}  // namespace engine
