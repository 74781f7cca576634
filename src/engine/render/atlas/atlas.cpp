#include "engine/render/atlas/atlas.h"

namespace engine {
namespace {

/// Where a raster of `size` lies, its padded corner at `corner` of the texture.
Atlas::Place PlaceOf(const std::shared_ptr<GlTexture>& texture, Vec2Int corner, Vec2Int size) {
  const Vec2 first = Vec2(corner + Raster::kPadding) / Vec2(texture->Size());
  const Vec2 share = Vec2(size) / Vec2(texture->Size());
  return {texture, {first.x, first.y + share.y, share.x, -share.y}};
}

/// A page that fills again sooner than this is too small for the scene, and gets a second one.
constexpr int kFramesBetweenFreshStarts = 120;
constexpr int kFramesBetweenReleases = 600;

}  // namespace

std::span<const Atlas::Place* const> Atlas::Arrange(std::span<const std::shared_ptr<Raster>> rasters) {
  if (++frame_ % kFramesBetweenReleases == 0) ReleaseUnused();
  const bool isDue = std::exchange(isFreshStartDue_, false) && !pages_.empty();
  if (isDue || !PlaceAll(rasters, pages_.empty() || frame_ < nextFreshStart_)) {
    StartAfresh();
    PlaceAll(rasters, true);
    KeepPixelsOfThoseLeftOut();
  }
  return places_;
}

bool Atlas::PlaceAll(std::span<const std::shared_ptr<Raster>> rasters, bool mayAddPage) {
  places_.clear();
  for (const auto& raster : rasters) {
    Entry& entry = entries_[raster.get()];
    if (entry.raster.expired()) {
      std::optional<Entry> uploaded = Upload(raster, mayAddPage);
      if (!uploaded) return false;
      entry = std::move(*uploaded);
    }
    places_.push_back(&entry.place);
  }
  return true;
}

std::optional<Atlas::Entry> Atlas::Upload(const std::shared_ptr<Raster>& raster, bool mayAddPage) {
  const Vec2Int size = raster->PaddedSize();
  if (NeedsOwnTexture(size)) return Write(std::make_shared<GlTexture>(size), {}, raster);
  for (Page& page : pages_) {
    if (const auto corner = page.packer.Take(size)) return WriteOnPage(page, *corner, raster);
  }
  if (!mayAddPage) return std::nullopt;
  pages_.push_back(NewPage());
  return WriteOnPage(pages_.back(), *pages_.back().packer.Take(size), raster);
}

Atlas::Entry Atlas::WriteOnPage(Page& page, Vec2Int corner, const std::shared_ptr<Raster>& raster) {
  Grow(page, corner.y + raster->PaddedSize().y);
  return Write(page.texture, corner, raster);
}

/// The rows in use move to a taller texture, and the places on the old one with them.
void Atlas::Grow(Page& page, int rows) {
  const std::shared_ptr<GlTexture> old = page.texture;
  int height = old->Size().y;
  if (rows <= height) return;
  while (height < rows) height *= 2;
  ++moves_;
  page.texture = std::make_shared<GlTexture>(Vec2Int(pageSide_, height));
  page.texture->Copy({}, *old, {}, old->Size());
  for (auto& [key, entry] : entries_) {
    const auto raster = entry.raster.lock();
    if (raster && entry.place.texture == old)
      entry.place = PlaceOf(page.texture, entry.corner, raster->Size());
  }
}

Atlas::Page Atlas::NewPage() const {
  return {std::make_shared<GlTexture>(Vec2Int(pageSide_, pageSide_ / 4)), SkylinePacker(Vec2Int(pageSide_))};
}

// The pixels are needed again only when another atlas takes the raster, and are then made again.
Atlas::Entry Atlas::Write(const std::shared_ptr<GlTexture>& texture, Vec2Int corner,
                          const std::shared_ptr<Raster>& raster) {
  const auto before = before_.find(raster.get());
  if (before != before_.end()) {
    const Entry& old = before->second;
    texture->Copy(corner, *old.place.texture, old.corner, raster->PaddedSize());
    before_.erase(before);
  } else {
    texture->Write(corner, raster->Padded());
    raster->DropPixels();
  }
  return {raster, PlaceOf(texture, corner, raster->Size()), corner};
}

bool Atlas::NeedsOwnTexture(Vec2Int size) const {
  return size.x > pageSide_ / 2 || size.y > pageSide_ / 4 || size.x * size.y > pageSide_ * pageSide_ / 24;
}

void Atlas::StartAfresh() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const auto raster = entry->second.raster.lock();
    if (raster && NeedsOwnTexture(raster->PaddedSize())) {
      ++entry;
      continue;
    }
    if (raster)
      before_.insert(entries_.extract(entry++));
    else
      entry = entries_.erase(entry);
  }
  // A new texture, so that the old one can be copied from.
  pages_.erase(pages_.begin() + 1, pages_.end());
  pages_.front() = NewPage();
  nextFreshStart_ = frame_ + kFramesBetweenFreshStarts;
  ++moves_;
}

/// Those not in view lose their place, so their pixels are read back before the old page goes: making them
/// again would be slow, and hold up the frame that shows them.
void Atlas::KeepPixelsOfThoseLeftOut() {
  for (const auto& [key, entry] : before_) {
    if (const auto raster = entry.raster.lock())
      raster->RestorePixels(entry.place.texture->Read(entry.corner, raster->PaddedSize()));
  }
  before_.clear();
}

void Atlas::ReleaseUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.raster.expired(); });
}

}  // namespace engine
