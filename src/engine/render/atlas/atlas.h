#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/rect.h"
#include "engine/render/atlas/raster.h"
#include "engine/render/atlas/skyline_packer.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Keeps rasters in textures, which hold their only copy: a raster's pixels are freed once written. Small
/// ones share a page, so that they batch; a backdrop gets a texture of its own. A page starts with a
/// quarter of its rows and doubles them as it fills, since a software renderer keeps each pixel of a
/// texture in our memory, used or not. When the page is full it starts afresh with what is in view,
/// copied from the old page.
class Atlas {
 public:
  struct Place {
    std::shared_ptr<GlTexture> texture;
    Rect uv;  ///< From the picture's bottom left; the height is negative, as rows are stored top first.
  };

  explicit Atlas(int pageSide) : pageSide_(pageSide) {}

  /// Where each of one frame's finished rasters lies. Valid until the next call.
  std::span<const Place* const> Arrange(std::span<const std::shared_ptr<Raster>> rasters);
  /// The page starts afresh at the next arrangement, so as to give back the rows of art that has gone.
  void StartAfreshSoon() { isFreshStartDue_ = true; }
  /// How often rasters already placed have moved: when a page grew or started afresh.
  std::uint64_t Moves() const { return moves_; }

 private:
  struct Page {
    std::shared_ptr<GlTexture> texture;
    SkylinePacker packer;
  };

  struct Entry {
    std::weak_ptr<Raster> raster;
    Place place;
    Vec2Int corner;  ///< Of the padded raster in the texture.
  };

  bool PlaceAll(std::span<const std::shared_ptr<Raster>> rasters, bool mayAddPage);
  std::optional<Entry> Upload(const std::shared_ptr<Raster>& raster, bool mayAddPage);
  Entry Write(const std::shared_ptr<GlTexture>& texture, Vec2Int corner,
              const std::shared_ptr<Raster>& raster);
  Entry WriteOnPage(Page& page, Vec2Int corner, const std::shared_ptr<Raster>& raster);
  void Grow(Page& page, int rows);
  Page NewPage() const;
  bool NeedsOwnTexture(Vec2Int size) const;
  void StartAfresh();
  void KeepPixelsOfThoseLeftOut();
  void ReleaseUnused();

  int pageSide_;
  std::vector<Page> pages_;
  std::unordered_map<const Raster*, Entry> entries_;
  /// Where the rasters lay before the page started afresh, until they are copied to the new one.
  std::unordered_map<const Raster*, Entry> before_;
  std::vector<const Place*> places_;
  std::int64_t frame_ = 0;
  std::uint64_t moves_ = 0;
  std::int64_t nextFreshStart_ = 0;
  bool isFreshStartDue_ = false;
};

}  // namespace engine
