/*
 * Picks a finished raster for each item drawn, keeping several scales of an artwork as steps until
 * memory runs short. `Choose` lets `ChooseOne` find or begin a step for each item, finishes what
 * is still missing and then trims. `Begin` creates the rasters of steps and `Drop` releases them,
 * and the two keep `bytes_` in balance. `frame_` advances in `Choose` and dates each use, which
 * spares what the current frame shows. Textures take a path of their own through `WarmTexture` and
 * `TakeTexture`, outside the steps and the byte count.
 */
#include "engine/render/atlas/raster_cache.h"

namespace engine {
namespace {

constexpr int kFramesToSettle = 6;
constexpr float kLongestSide = 4096;
constexpr float kMostDensity = 16;

/// Level 0 is one pixel to a unit, and every two levels double that.
int LevelFor(const Artwork& artwork, float density) {
  if (artwork.GetKind() == Artwork::Kind::Pixels) return 0;
  constexpr float kSlack =
      0.06F;  // A stretch of 2 % does not show, and rounding errors must not cost a step.
  const float wanted = std::clamp(density, 1 / kMostDensity, kMostDensity);
  const float most = kLongestSide / std::max(artwork.Size().x, artwork.Size().y);
  // Rounds up, so that art is shrunk rather than stretched: density 1.05 gives level 1, a scale of
  // 1.41, while 1.02 stays at level 0 by the slack. A side of 1000 units is held to level 4, which
  // is 4000 pixels.
  return int(std::min(std::ceil(2 * std::log2(wanted) - kSlack), std::floor(2 * std::log2(most))));
}

Vec2Int SizeAt(const Artwork& artwork, int level) {
  return glm::max(Vec2Int(glm::round(artwork.Size() * std::exp2(level / 2.0F))), 1);
}

std::size_t BytesOf(const Raster& raster) { return sizeof(Color32) * raster.Size().x * raster.Size().y; }

}  // namespace

void RasterCache::Warm(const Artwork& artwork) {
  if (artwork.GetKind() != Artwork::Kind::Drawing || bytes_ > byteBudget_ / 2) return;
  const Step& step =
      Begin(StepAt(byArtwork_[artwork.Id()], LevelFor(artwork, usualDensity_)), artwork, false);
  if (!step.raster->IsFinished()) warming_.push_back({step.raster, ++warmed_});
}

void RasterCache::WarmTexture(const Artwork& artwork) {
  if (texturesTaken_.contains(artwork.Id())) return;
  auto& raster = texturesAhead_[artwork.Id()];
  if (raster) return;
  raster =
      std::make_shared<Raster>(artwork.shared_from_this(), glm::ceil(artwork.Size()), Raster::Form::Plain);
  // Ahead of the drawings made ahead, of which a scene's loading starts hundreds, since a texture is needed
  // whole the first time that its material draws.
  workers_.Add(raster, true);
}

Bitmap RasterCache::TakeTexture(const Artwork& artwork, Vec2Int size) {
  texturesTaken_.insert(artwork.Id());
  const auto warmed = texturesAhead_.find(artwork.Id());
  // A raster made ahead serves only at exactly the size asked for; otherwise the pixels are made
  // here.
  if (warmed == texturesAhead_.end() || warmed->second->Size() != size) return artwork.Rasterise(size);
  const std::shared_ptr<Raster> raster = std::move(warmed->second);
  texturesAhead_.erase(warmed);
  raster->Finish();
  return raster->Padded();
}

bool RasterCache::IsWarmingAfter(std::uint64_t count) {
  std::erase_if(warming_, [](const Warming& warming) {
    const auto raster = warming.raster.lock();
    return !raster || raster->IsFinished();
  });
  // Numbers grow with each raster queued, so a caller that noted a count learns whether anything
  // queued later is still unfinished.
  return std::ranges::any_of(warming_, [&](const Warming& warming) { return warming.number > count; });
}

std::span<const std::shared_ptr<Raster>> RasterCache::Choose(std::span<const DrawList::Item> items,
                                                             Sharpness sharpness) {
  ++frame_;
  settling_ = false;
  chosen_.clear();
  for (const DrawList::Item& item : items)
    chosen_.push_back(ChooseOne(*item.artwork, item.density, sharpness));
  // The workers take the latest first and this thread the earliest, so they share what is missing.
  for (const auto& raster : chosen_) raster->Finish();
  if (bytes_ > byteBudget_) Trim();
  return chosen_;
}

std::shared_ptr<Raster> RasterCache::ChooseOne(const Artwork& artwork, float density, Sharpness sharpness) {
  Steps& steps = byArtwork_[artwork.Id()];
  const int level = LevelFor(artwork, density);
  Step& wanted = Want(steps, level);
  const bool atOnce = sharpness == Sharpness::Now || artwork.GetKind() == Artwork::Kind::Pixels;
  const bool isQuick = artwork.GetKind() == Artwork::Kind::Outline;
  if (atOnce || (wanted.raster && (isQuick || wanted.raster->IsFinished())))
    return Shown(Begin(wanted, artwork, true));

  settling_ = true;
  Step* standIn = NearestFinished(steps, level);
  if (!standIn) {
    // What first appears small is usually growing.
    return Shown(Begin(StepAt(steps, std::max(level, LevelFor(artwork, usualDensity_))), artwork, true));
  }
  const bool isBlurred = standIn->level < level - 1;
  if (isBlurred || frame_ - wanted.wantedSince >= kFramesToSettle) Begin(wanted, artwork, true);
  // Counts as used in this frame, so that `Trim` leaves it alone.
  standIn->lastUsed = frame_;
  return Shown(*standIn);
}

const std::shared_ptr<Raster>& RasterCache::Shown(Step& step) {
  step.shown = true;
  return step.raster;
}

RasterCache::Step& RasterCache::Want(Steps& steps, int level) {
  Step& step = StepAt(steps, level);
  // A level missed for even one frame starts its wait again: last wanted in frame 8 and now in 10,
  // it counts from 10.
  if (step.lastWanted < frame_ - 1) step.wantedSince = frame_;
  step.lastWanted = frame_;
  return step;
}

RasterCache::Step& RasterCache::Begin(Step& step, const Artwork& artwork, bool urgent) {
  step.lastUsed = frame_;
  if (step.raster) return step;
  step.raster = std::make_shared<Raster>(artwork.shared_from_this(), SizeAt(artwork, step.level));
  // Counted when begun, before any pixels exist, and without the padding. `Drop` subtracts the
  // same figure.
  bytes_ += BytesOf(*step.raster);
  // Other kinds are not queued; `Finish` in `Choose` makes them.
  if (artwork.GetKind() == Artwork::Kind::Drawing) workers_.Add(step.raster, urgent);
  return step;
}

RasterCache::Step& RasterCache::StepAt(Steps& steps, int level) {
  const auto found = std::ranges::lower_bound(steps, level, {}, &Step::level);
  // Inserting at the lower bound keeps the steps sorted by level, which this search and
  // `NearestFinished` rely on.
  return found != steps.end() && found->level == level ? *found : *steps.insert(found, {.level = level});
}

/// The smallest that is large enough, else the largest.
RasterCache::Step* RasterCache::NearestFinished(Steps& steps, int level) {
  Step* nearest = nullptr;
  for (Step& step : steps) {
    if (!step.raster || !step.raster->IsFinished()) continue;
    nearest = &step;
    // With levels 2, 4 and 8 finished, a wish for 3 gives 4, and a wish for 9 gives 8.
    if (step.level >= level) break;
  }
  return nearest;
}

void RasterCache::ReleaseUnshown() { DropUnshown(false); }

void RasterCache::PackUnshown() { DropUnshown(true); }

void RasterCache::DropUnshown(bool remakeAhead) {
  for (auto& [id, steps] : byArtwork_) {
    for (Step& step : steps) {
      // Rasters made ahead and not yet shown are kept, as their first use is still to come.
      if (!step.raster || !step.shown || step.lastUsed >= frame_) continue;
      // Holds the artwork, which the raster may have been the last to own, beyond the drop.
      const std::shared_ptr<const Artwork> artwork = step.raster->Art().shared_from_this();
      const std::int64_t lastUsed = step.lastUsed;
      Drop(step);
      if (!remakeAhead || artwork->GetKind() != Artwork::Kind::Drawing || bytes_ > byteBudget_ / 2) continue;
      // `Begin` dates the step as used now; the old date is put back so that `Trim` still sees its
      // true age.
      Begin(step, *artwork, false).lastUsed = lastUsed;
    }
  }
  ForgetEmpty();
}

/// Drops what has been unused for longest, until there is room to spare.
void RasterCache::Trim() {
  std::vector<Step*> unused;
  for (auto& [id, steps] : byArtwork_) {
    for (Step& step : steps) {
      if (step.raster && step.lastUsed < frame_) unused.push_back(&step);
    }
  }
  std::ranges::sort(unused, {}, &Step::lastUsed);
  for (Step* step : unused) {
    // Trimming starts above the budget and stops at three quarters of it, so that the next raster
    // does not set it off again: with 400 MB, it goes down to 300.
    if (bytes_ <= byteBudget_ / 4 * 3) break;
    Drop(*step);
  }
  // Comes after the loop, because `unused` points into the steps that this erases.
  ForgetEmpty();
}

void RasterCache::Drop(Step& step) {
  bytes_ -= BytesOf(*std::exchange(step.raster, nullptr));
  step.shown = false;
}

void RasterCache::ForgetEmpty() {
  std::erase_if(byArtwork_, [](const auto& entry) {
    return std::ranges::none_of(entry.second, [](const Step& step) { return step.raster != nullptr; });
  });
}

}  // namespace engine
