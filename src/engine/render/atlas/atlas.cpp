#include "engine/render/atlas/atlas.h"

namespace engine {
namespace {

/// A page that fills again sooner than this is too small for the scene, and gets a second one.
constexpr int kFramesBetweenFreshStarts = 120;
constexpr int kFramesBetweenReleases = 600;

Atlas::Place Write(const std::shared_ptr<GlTexture>& texture, Vec2Int corner, Raster& raster) {
  texture->Write(corner, raster.Padded());
  const Vec2 first = Vec2(corner + Raster::kPadding) / Vec2(texture->Size());
  const Vec2 size = Vec2(raster.Size()) / Vec2(texture->Size());
  return {texture, {first.x, first.y + size.y, size.x, -size.y}};
}

}  // namespace

std::span<const Atlas::Place* const> Atlas::Arrange(std::span<const std::shared_ptr<Raster>> rasters) {
  if (++frame_ % kFramesBetweenReleases == 0) ReleaseUnused();
  if (!PlaceAll(rasters, pages_.empty() || frame_ < nextFreshStart_)) {
    StartAfresh();
    PlaceAll(rasters, true);
  }
  return places_;
}

bool Atlas::PlaceAll(std::span<const std::shared_ptr<Raster>> rasters, bool mayAddPage) {
  places_.clear();
  for (const auto& raster : rasters) {
    Entry& entry = entries_[raster.get()];
    if (entry.raster.expired()) {
      std::optional<Place> place = Upload(*raster, mayAddPage);
      if (!place) return false;
      entry = {raster, std::move(*place)};
    }
    places_.push_back(&entry.place);
  }
  return true;
}

std::optional<Atlas::Place> Atlas::Upload(Raster& raster, bool mayAddPage) {
  const Vec2Int size = raster.PaddedSize();
  if (NeedsOwnTexture(size)) {
    // A texture of its own is kept while the raster lives, so the pixels are not needed again unless
    // another atlas takes the raster.
    Place place = Write(std::make_shared<GlTexture>(size), {}, raster);
    raster.DropPixels();
    return place;
  }
  for (Page& page : pages_) {
    if (const auto corner = page.packer.Take(size)) return Write(page.texture, *corner, raster);
  }
  if (!mayAddPage) return std::nullopt;
  pages_.push_back({std::make_shared<GlTexture>(Vec2Int(pageSide_)), ShelfPacker(pageSide_)});
  return Write(pages_.back().texture, *pages_.back().packer.Take(size), raster);
}

bool Atlas::NeedsOwnTexture(Vec2Int size) const {
  return size.x > pageSide_ / 2 || size.y > pageSide_ / 4 || size.x * size.y > pageSide_ * pageSide_ / 24;
}

void Atlas::StartAfresh() {
  std::erase_if(entries_, [this](const auto& entry) {
    const auto raster = entry.second.raster.lock();
    return !raster || !NeedsOwnTexture(raster->PaddedSize());
  });
  pages_.erase(pages_.begin() + 1, pages_.end());
  pages_.front().packer = ShelfPacker(pageSide_);
  nextFreshStart_ = frame_ + kFramesBetweenFreshStarts;
}

void Atlas::ReleaseUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.raster.expired(); });
}

}  // namespace engine
