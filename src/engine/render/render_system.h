#pragma once

#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/drawing/damage.h"
#include "engine/render/images/bitmap.h"
#include "engine/scene/system.h"

namespace engine {

class Artwork;
class Display;
struct ContentFile;

/// Shows each frame on the display while that is visible, and takes screenshots. It touches GL only then.
/// When a scene is unloaded, the art that the next frame does not show goes back to waiting packed, off the
/// textures.
class RenderSystem final : public System {
 public:
  /// The display must outlive the system.
  explicit RenderSystem(Display& display);
  ~RenderSystem() override;

  /// The scene as it stands, at full sharpness: the whole display with its bars, or an area of the screen.
  Bitmap CaptureDisplay();
  Bitmap CaptureScreen(const Rect& area);
  /// Paints the last picture shown again, whole, from the same list and rasters, where frames paint it, and
  /// leaves it on the display without presenting it: what the display shows, however much of it the frame
  /// painted. For tests, which read the display before and after.
  void RepaintShown();

  /// The screen's draw list for the scene as it stands. It needs no GL, and is valid until the next frame.
  const DrawList& Compose();

  /// Shows at once, if the display is visible, what the cameras of the scene as it stands clear to, and the
  /// bars: a first picture for a window that has just opened, which needs no shader. The next frame draws.
  void ShowBackdrop();

  /// Makes the next frame draw even if nothing has changed; for when the window was uncovered.
  void Invalidate() { invalid_ = true; }

  /// Whether a frame paints only what differs from the picture before, into a picture kept between frames
  /// that then goes to the display, or the whole picture straight onto the display. On at first.
  void SetPaintsChangesOnly(bool changesOnly) { changesOnly_ = changesOnly; }
  /// How many pixels the frames so far have painted for the display, its bars included when whole, and how
  /// many pictures they have shown.
  std::int64_t PixelsPainted() const { return pixelsPainted_; }
  std::int64_t PicturesShown() const { return picturesShown_; }

  /// Starts rasterising a drawing ahead of its first frame, if the display is visible.
  void Warm(const Artwork& artwork);
  /// Starts rasterising an artwork whole, if the display is visible, ahead of its first use as a material's
  /// texture.
  void WarmTexture(const Artwork& artwork);
  /// How many drawings have been warmed so far.
  std::uint64_t Warmed() const;
  /// Whether a drawing warmed after the first `count` is still being rasterised.
  bool IsWarmingAfter(std::uint64_t count);
  /// Compiles these materials' shaders ahead of their first use, one a frame after the first picture, and
  /// then lets the driver free its compiler, which would keep several megabytes. A shader not among them
  /// costs the compiler again when it is first used.
  void WarmShaders(std::vector<ContentFile> shaders);

  /// Frees the pictures of drawings that were shown and are no longer; see `UnloadUnusedAssets`.
  void ReleaseUnshown();

  /// How many the last picture took, shown or captured.
  int DrawCalls() const;

  void BeginFrame() override;
  void Draw() override;

 private:
  struct Pipeline;

  void DrawTargetTextures();
  void DrawScreen();
  void PaintScreen(const DrawList& list);
  /// The parts of the kept picture to paint again, from the index of this frame's list if frames paint
  /// changes only: none when it must be painted whole.
  std::optional<std::vector<PixelArea>> Damage(const PaintedIndex* index);
  /// Leaves out what `cover` hides, if there is one.
  void PaintWhole(const DrawList& list, const Occluders* cover);
  /// Each area paints only the items that may touch it.
  void PaintParts(const DrawList& list, std::span<const PixelArea> areas, const PaintedIndex& index);
  void MakeNextProgram();

  Display& display_;
  std::unique_ptr<Pipeline> pipeline_;
  Vec2Int displaySize_;
  bool invalid_ = true;
  /// While the last choice of rasters held stand-ins.
  bool settling_ = false;
  /// From the unloading of a scene to the next frame drawn.
  bool sceneLeft_ = false;
  bool changesOnly_ = true;
  std::int64_t pixelsPainted_ = 0;
  std::int64_t picturesShown_ = 0;
};

/// Frees what was made for drawings that have been shown and are not in view now, as a window does when it
/// closes. They are made again if they come back into view; what was made ahead of a first showing stays.
/// Assets themselves stay loaded: a `Ref` to one never goes stale.
void UnloadUnusedAssets();

}  // namespace engine
