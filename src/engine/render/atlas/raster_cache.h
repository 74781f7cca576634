#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/atlas/raster_workers.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

enum class Sharpness {
  Soon,  ///< A size already made may stand in while the right one is made off the frame.
  Now,   ///< Waits for the right size, so the picture depends on the list alone.
};

/// Decides at which sizes artworks are rasterised, and keeps the results.
///
/// Sizes come in steps of half an octave, rounded up, so a picture is never magnified and never shrunk by
/// more than 1.42. A step is only made once it has been wanted for a few frames running; a tween passes
/// through without making any.
class RasterCache {
 public:
  explicit RasterCache(std::size_t byteBudget = 256 << 20) : byteBudget_(byteBudget) {}

  /// The density at which most art is shown: what is warmed, and the least that is made at first sight.
  void SetUsualDensity(float density) { usualDensity_ = density; }

  /// Starts rasterising a drawing that will probably be shown.
  void Warm(const Artwork& artwork);
  /// Starts rasterising an artwork whole at its own size, for its first use as a material's texture, unless
  /// it has been used as one already.
  void WarmTexture(const Artwork& artwork);
  /// A material's texture at `size`, for the painter to keep: as warmed, waiting for it if it is being made,
  /// or else made here.
  Bitmap TakeTexture(const Artwork& artwork, Vec2Int size);

  /// How many drawings have been warmed so far.
  std::uint64_t Warmed() const { return warmed_; }
  /// Whether a drawing warmed after the first `count` is still being rasterised.
  bool IsWarmingAfter(std::uint64_t count);

  /// A finished raster for each item. Counts as one frame.
  std::span<const std::shared_ptr<Raster>> Choose(std::span<const DrawList::Item> items, Sharpness sharpness);

  /// Whether the last choice held a stand-in, so that drawing the same list again will give a sharper
  /// picture.
  bool IsSettling() const { return settling_; }

  /// Drops the rasters of drawings that have been shown but were not in the last choice; they are made
  /// again if they are shown again. Those made ahead of their first showing stay.
  void ReleaseUnshown();

  /// Makes the drawings that have been shown but were not in the last choice again, off the frame, to wait
  /// packed as if made ahead: for a scene that was left, whose art may come back but no longer needs a place
  /// in a texture.
  void PackUnshown();

 private:
  struct Step {
    int level = 0;
    std::shared_ptr<Raster> raster;
    std::int64_t wantedSince = 0;
    std::int64_t lastWanted = -2;
    std::int64_t lastUsed = 0;
    bool shown = false;
  };
  using Steps = std::vector<Step>;

  std::shared_ptr<Raster> ChooseOne(const Artwork& artwork, float density, Sharpness sharpness);
  Step& Want(Steps& steps, int level);
  Step& Begin(Step& step, const Artwork& artwork, bool urgent);
  static Step& StepAt(Steps& steps, int level);
  static Step* NearestFinished(Steps& steps, int level);
  static const std::shared_ptr<Raster>& Shown(Step& step);
  /// Drops what was shown and was not in the last choice; drawings among it may be made again ahead.
  void DropUnshown(bool remakeAhead);
  void Trim();
  void Drop(Step& step);
  void ForgetEmpty();

  std::unordered_map<std::uint32_t, Steps> byArtwork_;
  std::vector<std::shared_ptr<Raster>> chosen_;
  struct Warming {
    std::weak_ptr<const Raster> raster;
    std::uint64_t number;
  };
  std::vector<Warming> warming_;
  std::unordered_map<std::uint32_t, std::shared_ptr<Raster>> texturesAhead_;
  std::unordered_set<std::uint32_t> texturesTaken_;
  std::uint64_t warmed_ = 0;
  std::size_t byteBudget_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  float usualDensity_ = 1;
  bool settling_ = false;
  RasterWorkers workers_;
};

}  // namespace engine
