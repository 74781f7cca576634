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
  RasterCache rasters;
  std::optional<Painter> painter;
  int pageSide = 0;
  bool isPainterNew = false;
  /// Those made into programs by this painter are the first `shadersMade`.
  std::vector<ContentFile> shaders;
  std::size_t shadersMade = 0;
  bool isCompilerReleased = false;

  Painter& StartPainting(Display& display) {
    display.MakeCurrent();
    if (!painter || pageSide != AtlasPageSide()) {
      painter.emplace(pageSide = AtlasPageSide(), rasters);
      isPainterNew = true;
      shadersMade = 0;
      isCompilerReleased = false;
    }
    return *painter;
  }

  /// Paints `list` off the screen.
  Bitmap Capture(Display& display, Vec2Int size, Vec2Int origin, Color surround) {
    Painter& gl = StartPainting(display);
    const GlTarget target(size);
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
  invalid_ = true;
}

void RenderSystem::DrawScreen() {
  const DrawList& list = Compose();
  if (invalid_ || list != pipeline_->shown) PaintScreen(list);
  MakeNextProgram();
}

void RenderSystem::PaintScreen(const DrawList& list) {
  const auto rasters = pipeline_->rasters.Choose(list.Items(), Sharpness::Soon);
  pipeline_->StartPainting(display_).Paint(list, rasters, Screen::Origin(), kBarColor);
  if (std::exchange(sceneLeft_, false)) {
    pipeline_->rasters.PackUnshown();
    pipeline_->painter->StartAfreshSoon();
  }
  display_.Present();
  invalid_ = pipeline_->rasters.IsSettling();
  std::swap(pipeline_->list, pipeline_->shown);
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
