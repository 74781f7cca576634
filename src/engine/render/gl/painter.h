#pragma once

#include "engine/render/atlas/atlas.h"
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

  int DrawCalls() const { return drawCalls_; }
  void StartAfreshSoon() { atlas_.StartAfreshSoon(); }
  Shading& Programs() { return shading_; }

 private:
  using Places = std::span<const Atlas::Place* const>;

  void Upload(const DrawList& list, Places places);
  /// Draws the item at `first` with all that can join it, and returns the index after them.
  std::size_t DrawBatch(const DrawList& list, Places places, std::size_t first);

  enum Buffer { kVertices, kAtlasUvs, kIndices, kBufferCount };

  Atlas atlas_;
  Shading shading_;
  unsigned buffers_[kBufferCount] = {};
  std::vector<Vec2> atlasUvs_;
  Vec2Int origin_;
  int drawCalls_ = 0;
};

/// Paints what `Paint` would if the list had no items: the surround and the views' clears. It needs no
/// program, so a window can show it while the first frame's programs are still to be compiled.
void PaintClears(const DrawList& list, Vec2Int origin, Color surround);

}  // namespace engine
