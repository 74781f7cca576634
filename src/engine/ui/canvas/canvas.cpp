/*
 * Keeps top canvases fitted to the screen or to their camera, and decides which canvases draw, in
 * what order and through which camera. Mode, camera and scale are looked up from the root canvas
 * on each call, so a change there reaches nested canvases without any notice. UpdateAll fits a
 * canvas before laying it out, because layout works from the size that Fit sets.
 */
#include "engine/ui/canvas/canvas.h"

#include <limits>
#include <tuple>

#include "engine/render/cameras/camera.h"
#include "engine/render/drawing/live_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// The order in which the composer draws.
auto SortingKey(const Canvas& canvas) {
  const Camera* camera = canvas.EventCamera().Get();
  const float depth = camera ? camera->depth : std::numeric_limits<float>::infinity();
  const float distance = camera ? camera->WorldToViewportPoint(canvas.SortingPosition()).z : 0;
  // Smaller keys draw first. Overlays have infinite depth and so come last; distances of 10 and 4
  // become -10 and -4, which puts the farther canvas behind. Serial settles ties, since the sort
  // is not stable.
  return std::tuple(depth, canvas.sortingLayer, canvas.sortingOrder, -distance, canvas.Serial());
}

void SetWorldScale(Transform& transform, float scale) {
  const auto parent = transform.Parent();
  // Under a parent of world scale 2, a world scale of 1 needs a local scale of 0.5. The lower
  // bound avoids dividing by zero under a parent scaled to nothing.
  transform.SetLocalScale(scale / (parent ? glm::max(parent->WorldScale(), 1e-6F) : Vec3(1)));
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

const std::vector<Canvas*>& Canvas::InDrawingOrder() {
  static std::vector<Canvas*> canvases;
  canvases.clear();
  for (const Ref<Canvas> canvas : LiveList<Canvas>::Items()) {
    if (canvas->DrawsItself()) canvases.push_back(canvas.Get());
  }
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return SortingKey(*canvas); });
  return canvases;
}

void Canvas::UpdateAll() {
  for (const Ref<Canvas> canvas : LiveList<Canvas>::Items()) {
    RectTransform* rectangle = canvas->GetTransform().AsRect();
    if (!rectangle || !canvas->GetObject().ActiveInHierarchy() || canvas->ParentCanvas()) continue;
    canvas->Fit();
    Guarded(canvas.Id(), [rectangle] { UpdateLayout(*rectangle); });
  }
}

void Canvas::OnCreate() {
  LiveList<Canvas>::Add(*this);
  Fit();
}

void Canvas::OnDestroy() {
  LiveList<Canvas>::Remove(*this);
  Renderer::OnDestroy();
}

const Canvas* Canvas::ParentCanvas() const {
  for (const SceneObject* above = ParentOf(GetObject()); above; above = ParentOf(*above)) {
    if (const Canvas* canvas = UiNode::Of(*above).canvas) return canvas;
  }
  return nullptr;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->RootCanvas() : *this;
}

bool Canvas::DrawsItself() const {
  if (!IsActiveAndEnabled()) return false;
  for (const Canvas* above = ParentCanvas(); above; above = above->ParentCanvas()) {
    // A top canvas never gets here, so overrideSorting matters only to a nested one.
    if (!overrideSorting || !above->Enabled()) return false;
  }
  return true;
}

Ref<Camera> Canvas::EventCamera() const {
  const Canvas& root = RootCanvas();
  if (root.renderMode == RenderMode::Overlay) return nullptr;
  // Overlays lie above all that a camera draws, so only as one of them can it be over the UI.
  if (root.renderMode == RenderMode::Camera && root.sortingLayer >= SortingLayer::OverUI) return nullptr;
  return root.worldCamera ? root.worldCamera : Camera::Main();
}

// A World canvas can lack a camera too, when there is no main one, so the missing camera alone
// does not make an overlay.
bool Canvas::IsOverlay() const { return RootCanvas().renderMode != RenderMode::World && !EventCamera(); }

bool Canvas::IsSeenBy(const Camera& camera) const {
  // An overlay has a null event camera, which equals no camera's address, so no camera sees it.
  return RootCanvas().renderMode == RenderMode::World ? Renderer::IsSeenBy(camera) : EventCamera() == &camera;
}

Vec2 Canvas::PixelSize() const {
  const auto camera = EventCamera();
  return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
  const auto scaler = RootCanvas().GetComponent<CanvasScaler>();
  // Only a scaler on the root canvas counts; one on a nested canvas has no effect.
  return scaler && scaler->Enabled() ? scaler->ScaleFor(PixelSize()) : 1;
}

void Canvas::Fit() {
  RectTransform* rectangle = GetTransform().AsRect();
  if (!rectangle || renderMode == RenderMode::World || ParentCanvas()) return;
  const Vec2 pixels = PixelSize();
  const Vec2 size = pixels / ScaleFactor();
  const Camera* camera = EventCamera().Get();
  // World units to a canvas unit. On a 2160 by 3840 screen with a scale factor of 2 the canvas is
  // 1080 by 1920, so an overlay gets 3840 / 1920 = 2; a camera that sees 10 units of height at the
  // plane gives 10 / 1920.
  const float scale = (camera ? camera->ViewSizeAt(planeDistance).y : pixels.y) / size.y;
  const Vec3 pivot(rectangle->Pivot(), planeDistance);
  // A pivot already runs from 0 to 1 like a viewport point. For an overlay it is multiplied into
  // pixels, and the zero drops planeDistance.
  const Vec3 position = camera ? camera->ViewportToWorldPoint(pivot) : pivot * Vec3(pixels, 0);
  const Quat rotation = camera ? camera->GetTransform().Rotation() : Quat(1, 0, 0, 0);

  // Each of these makes every transform below work out its matrix again.
  if (rectangle->Size() != size) rectangle->SetSize(size);
  if (rectangle->WorldScale() != Vec3(scale)) SetWorldScale(*rectangle, scale);
  if (rectangle->Rotation() != rotation) rectangle->SetRotation(rotation);
  if (rectangle->Position() != position) rectangle->SetPosition(position);
}

void Canvas::Draw(DrawList& list) {
  if (DrawsItself()) PaintCanvas(list, *this);
}

}  // namespace engine
