#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/rect.h"
#include "engine/render/atlas/raster.h"
#include "engine/render/atlas/shelf_packer.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Keeps rasters in textures. Small ones share a page, so that they batch; a backdrop gets a texture of its
/// own, which holds its only copy until the raster is dropped. When the page is full it starts afresh with
/// what is in view.
class Atlas {
 public:
  struct Place {
    std::shared_ptr<GlTexture> texture;
    Rect uv;  ///< From the picture's bottom left; the height is negative, as rows are stored top first.
  };

  explicit Atlas(int pageSide) : pageSide_(pageSide) {}

  /// Where each of one frame's finished rasters lies. Valid until the next call.
  std::span<const Place* const> Arrange(std::span<const std::shared_ptr<Raster>> rasters);

 private:
  struct Page {
    std::shared_ptr<GlTexture> texture;
    ShelfPacker packer;
  };

  struct Entry {
    std::weak_ptr<Raster> raster;
    Place place;
  };

  bool PlaceAll(std::span<const std::shared_ptr<Raster>> rasters, bool mayAddPage);
  std::optional<Place> Upload(Raster& raster, bool mayAddPage);
  bool NeedsOwnTexture(Vec2Int size) const;
  void StartAfresh();
  void ReleaseUnused();

  int pageSide_;
  std::vector<Page> pages_;
  std::unordered_map<const Raster*, Entry> entries_;
  std::vector<const Place*> places_;
  std::int64_t frame_ = 0;
  std::int64_t nextFreshStart_ = 0;
};

}  // namespace engine
