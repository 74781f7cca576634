#include "engine/render/render_system.h"

#include "engine/assets/content_index.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/atlas/raster_cache.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawing/composer.h"
#include "engine/render/drawing/live_list.h"
#include "engine/render/gl/gl_target.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/picture_copy.h"
#include "engine/render/images/texture.h"
#include "engine/render/lines/debug_lines.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// The screen on which art is shown at the size it was drawn at.
constexpr Vec2 kReferenceScreen{1080, 1920};
constexpr Color kBarColor{0.357F, 0.227F, 0.18F, 1};

/// Art is rasterised at the screen's scale, so a window of half the height fills a quarter of the atlas.
int AtlasPageSide() { return Screen::Size().y <= 1024 ? 2048 : 4096; }

}  // namespace

struct RenderSystem::Pipeline {
  Composer composer;
  DrawList list;
  DrawList shown;
  /// What `shown` was painted with, and the numbers of this frame's rasters.
  std::vector<std::shared_ptr<Raster>> shownRasters;
  std::vector<RasterFacts> shownFacts;
  std::vector<RasterFacts> facts;
  /// Of `shown`, while frames paint only what changed, and one whose memory the next frame's takes.
  std::optional<PaintedIndex> shownIndex;
  std::optional<PaintedIndex> spareIndex;
  std::uint64_t shownMoves = 0;
  /// Whether the last frame that was told apart from the one before differed over most of the picture.
  bool wasMostChanged = false;
  RasterCache rasters;
  std::optional<Painter> painter;
  /// What the display shows, while frames paint only what changed and the display does not keep it.
  std::optional<GlTarget> kept;
  std::optional<PictureCopy> copy;
  bool isKeptStale = true;
  /// Whether the painter holds `shown` as it was sent for its frame, with the rasters where they were.
  bool isShownPrepared = false;
  bool isKeptOnDisplay = false;
  bool cannotKeep = false;
  int pageSide = 0;
  bool isPainterNew = false;
  /// Those made into programs by this painter are the first `shadersMade`.
  std::vector<ContentFile> shaders;
  std::size_t shadersMade = 0;
  bool isCompilerReleased = false;

  PaintedIndex& IndexOf(const PaintedList& painted) {
    if (!spareIndex) spareIndex.emplace();
    spareIndex->Reset(painted, shownIndex ? &*shownIndex : nullptr);
    return *spareIndex;
  }

  Painter& StartPainting(Display& display) {
    display.MakeCurrent();
    if (!painter || pageSide != AtlasPageSide()) {
      painter.emplace(pageSide = AtlasPageSide(), rasters);
      isPainterNew = true;
      isShownPrepared = false;
      isKeptStale = true;
      shadersMade = 0;
      isCompilerReleased = false;
    }
    return *painter;
  }

  /// Whether the picture that a frame would mend holds what was shown last: the display's own when it keeps
  /// it, or else one kept in a texture of `size`, made when there is none. There is none unless `wanted`,
  /// and neither holds anything yet after a change of painter or of keeper.
  bool KeepPicture(bool wanted, bool onDisplay, Vec2Int size) {
    onDisplay = wanted && onDisplay;
    const bool wasOnDisplay = std::exchange(isKeptOnDisplay, onDisplay);
    const bool isCurrent = !std::exchange(isKeptStale, false) && wasOnDisplay == onDisplay;
    if (!wanted || onDisplay || cannotKeep) {
      kept.reset();
      return onDisplay && isCurrent;
    }
    if (kept && kept->Size() == size) return isCurrent;
    kept.reset();
    try {
      kept.emplace(size);
      if (!copy) copy.emplace();
    } catch (const std::runtime_error& error) {
      LogWarning("Each frame paints the whole picture: {}", error.what());
      kept.reset();
      cannotKeep = true;
    }
    return false;
  }

  /// Paints `list` off the screen.
  Bitmap Capture(Display& display, Vec2Int size, Vec2Int origin, Color surround) {
    Painter& gl = StartPainting(display);
    const GlTarget target(size);
    isShownPrepared = false;
    gl.Paint(list, rasters.Choose(list.Items(), Sharpness::Now), origin, surround);
    return target.Read();
  }
};

RenderSystem::RenderSystem(Display& display) : display_(display), pipeline_(std::make_unique<Pipeline>()) {
  BeginFrame();
  Scenes::Unloaded().Add(this, [this] { sceneLeft_ = true; });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::BeginFrame() {
  DebugLines::DropExpired();
  if (std::exchange(displaySize_, display_.DrawableSize()) == displaySize_) return;
  invalid_ = true;
  Screen::FitInto(displaySize_);
  const Vec2 scale = Vec2(Screen::Size()) / kReferenceScreen;
  pipeline_->rasters.SetUsualDensity(std::min(scale.x, scale.y));
}

void RenderSystem::Draw() {
  DrawTargetTextures();
  if (display_.IsVisible()) {
    DrawScreen();
  } else {
    invalid_ = true;
  }
}

void RenderSystem::DrawTargetTextures() {
  for (const Ref<Camera> camera : LiveList<Camera>::Items()) {
    if (!camera->targetTexture) continue;
    pipeline_->composer.ComposeTarget(pipeline_->list, *camera);
    camera->targetTexture->SetPixels(pipeline_->Capture(display_, camera->PixelSize(), {}, Color::Clear()));
  }
}

void RenderSystem::ShowBackdrop() {
  if (!display_.IsVisible()) return;
  display_.MakeCurrent();
  PaintClears(Compose(), Screen::Origin(), kBarColor);
  display_.Present();
  ++picturesShown_;
  invalid_ = true;
}

void RenderSystem::DrawScreen() {
  const DrawList& list = Compose();
  if (invalid_ || settling_ || list != pipeline_->shown) PaintScreen(list);
  MakeNextProgram();
}

// A frame in which nothing differs presents nothing, so the host paces it by itself.
void RenderSystem::PaintScreen(const DrawList& list) {
  Pipeline& gl = *pipeline_;
  const auto rasters = gl.rasters.Choose(list.Items(), Sharpness::Soon);
  settling_ = gl.rasters.IsSettling();
  gl.facts.clear();
  for (const auto& raster : rasters) gl.facts.push_back({raster->Serial(), raster->IsOpaque()});
  gl.StartPainting(display_).Prepare(list, rasters);
  const PaintedIndex* index = changesOnly_ ? &gl.IndexOf({list, gl.facts}) : nullptr;
  const auto areas = Damage(index);
  if (!areas || !areas->empty()) {
    if (areas) {
      PaintParts(list, *areas, *index);
    } else {
      PaintWhole(list, index ? &index->Cover() : nullptr);
      pixelsPainted_ += std::int64_t(displaySize_.x) * displaySize_.y;
    }
    if (std::exchange(sceneLeft_, false)) {
      gl.rasters.PackUnshown();
      gl.painter->StartAfreshSoon();
    }
    display_.Present();
    ++picturesShown_;
    invalid_ = false;
  }
  std::swap(gl.list, gl.shown);
  std::swap(gl.facts, gl.shownFacts);
  if (index) {
    gl.spareIndex->Follow({gl.shown, gl.shownFacts});
    std::swap(gl.shownIndex, gl.spareIndex);
  } else {
    gl.shownIndex.reset();
  }
  gl.shownRasters.assign(rasters.begin(), rasters.end());
  gl.isShownPrepared = true;
  gl.shownMoves = gl.painter->Moves();
}

std::optional<std::vector<PixelArea>> RenderSystem::Damage(const PaintedIndex* index) {
  Pipeline& gl = *pipeline_;
  const bool isKeptCurrent = gl.KeepPicture(changesOnly_, display_.KeepsPicture(), displaySize_);
  if (!isKeptCurrent || !index || !gl.shownIndex || invalid_ || sceneLeft_ ||
      gl.painter->Moves() != gl.shownMoves)
    return std::nullopt;
  auto areas = FindDamage(*gl.shownIndex, *index, gl.wasMostChanged);
  gl.wasMostChanged = areas.size() == 1 && areas.front() == PixelArea::Of(index->Painted().list.TargetSize());
  return areas;
}

// The display's own framebuffer is bound whenever the kept picture is not. Without a cover, all that is
// hidden is painted too, as whole pictures were before frames painted changes only.
void RenderSystem::PaintWhole(const DrawList& list, const Occluders* cover) {
  Pipeline& gl = *pipeline_;
  if (gl.kept) gl.kept->Bind();
  const ShownFrom shown = cover ? cover->FirstShown(PixelArea::Of(list.TargetSize())) : ShownFrom();
  gl.painter->PaintWithin(list, Screen::Origin(), kBarColor, std::nullopt, shown);
  if (gl.kept) gl.copy->ToDisplay(gl.kept->Picture());
}

void RenderSystem::PaintParts(const DrawList& list, std::span<const PixelArea> areas,
                              const PaintedIndex& index) {
  Pipeline& gl = *pipeline_;
  if (gl.kept) gl.kept->Bind();
  const Vec2Int origin = Screen::Origin();
  const PixelArea whole = PixelArea::Of(list.TargetSize());
  for (const PixelArea& area : areas) {
    // Over the whole, every item in view touches it, and what each touches need not be found.
    const auto touched = area == whole ? std::span<const PixelArea>() : index.Touched();
    gl.painter->PaintWithin(list, origin, kBarColor, PixelArea{area.min + origin, area.max + origin},
                            index.Cover().FirstShown(area), touched);
    pixelsPainted_ += area.Pixels();
  }
  if (gl.kept) gl.copy->ToDisplay(gl.kept->Picture());
}

/// After the frame is out, and not in the painter's first, which needs only the programs that it makes.
void RenderSystem::MakeNextProgram() {
  Pipeline& gl = *pipeline_;
  if (!gl.painter || gl.isCompilerReleased) return;
  gl.StartPainting(display_);
  if (std::exchange(gl.isPainterNew, false)) return;
  if (gl.shadersMade == gl.shaders.size()) {
    Shading::ReleaseCompiler();
    gl.isCompilerReleased = true;
    return;
  }
  const ContentFile& file = gl.shaders[gl.shadersMade++];
  try {
    gl.painter->Programs().MakeAhead(file.ReadBytes(), file.name);
  } catch (const ContentError& error) {
    LogError("{}", error.what());
  }
}

const DrawList& RenderSystem::Compose() {
  pipeline_->composer.ComposeScreen(pipeline_->list);
  return pipeline_->list;
}

Bitmap RenderSystem::CaptureDisplay() {
  Compose();
  return pipeline_->Capture(display_, displaySize_, Screen::Origin(), kBarColor);
}

void RenderSystem::RepaintShown() {
  Pipeline& gl = *pipeline_;
  if (gl.shown.Views().empty()) return;
  // Arranging the rasters again could move them in their textures, and change the picture by a shade.
  Painter& painter = gl.StartPainting(display_);
  std::exchange(gl.isShownPrepared, true) ? painter.Resend(gl.shown)
                                          : painter.Prepare(gl.shown, gl.shownRasters);
  PaintWhole(gl.shown, nullptr);
}

Bitmap RenderSystem::CaptureScreen(const Rect& area) {
  const Vec2Int size = glm::round(area.Size());
  const Vec2Int corner = Screen::Origin() + Vec2Int(glm::floor(area.Min()));
  return CaptureDisplay().Crop({corner.x, displaySize_.y - corner.y - size.y}, size);
}

int RenderSystem::DrawCalls() const { return pipeline_->painter ? pipeline_->painter->DrawCalls() : 0; }

void RenderSystem::Warm(const Artwork& artwork) {
  if (display_.IsVisible()) pipeline_->rasters.Warm(artwork);
}

void RenderSystem::WarmTexture(const Artwork& artwork) {
  if (display_.IsVisible()) pipeline_->rasters.WarmTexture(artwork);
}

std::uint64_t RenderSystem::Warmed() const { return pipeline_->rasters.Warmed(); }

bool RenderSystem::IsWarmingAfter(std::uint64_t count) { return pipeline_->rasters.IsWarmingAfter(count); }

void RenderSystem::WarmShaders(std::vector<ContentFile> shaders) { pipeline_->shaders = std::move(shaders); }

void RenderSystem::ReleaseUnshown() { pipeline_->rasters.ReleaseUnshown(); }

void UnloadUnusedAssets() {
  if (auto* rendering = FindSystem<RenderSystem>()) rendering->ReleaseUnshown();
}

}  // namespace engine
