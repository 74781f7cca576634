/*
 * Implements the panels that cover the screen: a fade of a canvas group, a sliding gradient and a
 * plain black fade. Show and Hide build a tween and hand it to Run, which replaces the running
 * one, sets real time and attaches the callback. Init has to come first, since it prepares what
 * the tweens work on.
 */
#include "pipkin/ui/overlay/overlay_panels.h"

#include "engine/prelude.h"
#include "engine/render/images/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {
namespace {

using engine::Vec2;

constexpr int kGradientSamples = 100;
constexpr float kSideOverlap = 10;
constexpr int kUiLayer = 5;
constexpr int kDummySortingOrder = 999;

/// The times of the first and the last opaque key; the whole gradient when they enclose nothing.
std::pair<float, float> OpaqueStretch(const engine::Gradient& gradient) {
  // These start values enclose nothing: without an opaque key 1 < 0 fails, and with a single one
  // both times are equal, so either case returns 0 and 1.
  float first = 1;
  float last = 0;
  for (const auto& key : gradient.keys) {
    if (key.color.a != 1) continue;
    first = std::min(first, key.time);
    // Takes the latest opaque key in the list, which is the last in time as long as the keys are
    // sorted by time.
    last = key.time;
  }
  return first < last ? std::pair(first, last) : std::pair(0.0F, 1.0F);
}

engine::Bitmap Sample(const engine::Gradient& gradient) {
  engine::Bitmap pixels({1, kGradientSamples});
  for (int row = 0; row < kGradientSamples; ++row) {
    // Dividing by 99 makes row 0 read time 0 and row 99 time 1, so both ends of the gradient are
    // in the picture.
    pixels.At(0, row) = engine::Color32::From(gradient.Evaluate(float(row) / (kGradientSamples - 1)));
  }
  return pixels;
}

}  // namespace

void OverlayPanelBase::Describe(engine::Type<OverlayPanelBase>& type) {
  type.Field("loadingObject", &OverlayPanelBase::loadingObject);
}

void OverlayPanelBase::SetState(bool state) { GetComponent<engine::Canvas>()->SetEnabled(state); }

void OverlayPanelBase::SetLoadingState(bool state) {
  if (loadingObject) loadingObject->SetActive(state);
}

void OverlayPanelBase::Clear() { KillActive(tweenCase_); }

void OverlayPanelBase::Run(const TweenCasePtr& tween, SimpleCallback onCompleted) {
  // The old tween is killed before its pointer is overwritten; otherwise both would drive the same
  // panel.
  Clear();
  tweenCase_ = tween->SetUnscaledMode(true)->OnComplete(std::move(onCompleted));
}

void FadeOverlayPanel::Describe(engine::Type<FadeOverlayPanel>& type) {
  type.Base<OverlayPanelBase>()
      .Field("showEasingType", &FadeOverlayPanel::showEasingType)
      .Field("hideEasingType", &FadeOverlayPanel::hideEasingType);
}

void FadeOverlayPanel::Init() {
  canvasGroup_ = GetObject().GetOrAddComponent<engine::CanvasGroup>();
  canvasGroup_->alpha = 0;
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
  Run(DOFade(canvasGroup_, 1, duration)->SetEasing(showEasingType), std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
  Run(DOFade(canvasGroup_, 0, duration)->SetEasing(hideEasingType), std::move(onCompleted));
}

void SwapOverlayPanel::Describe(engine::Type<SwapOverlayPanel>& type) {
  type.Base<OverlayPanelBase>()
      .Field("image", &SwapOverlayPanel::image)
      .Field("gradient", &SwapOverlayPanel::gradient);
}

void SwapOverlayPanel::Init() {
  const auto [first, last] = OpaqueStretch(gradient);
  const Vec2 screen = ScreenInCanvasUnits();
  // Stretched until the opaque part alone is as high as the screen: with keys at 0.2 and 0.6 and a
  // height of 1000, the image is 2500 high.
  size_ = {screen.x + kSideOverlap, screen.y / (last - first)};
  // Makes up for the distance between the image's own middle and that of the opaque part: in the
  // same case (0.4 - 0.5) * 2500 = -250.
  center_ = {0, ((first + last) / 2 - 0.5F) * size_.y};
  image->GetRectTransform()->SetSize(size_);
  image->texture = texture_ = engine::Texture::Create(Sample(gradient));
}

void SwapOverlayPanel::OnDestroy() {
  // Init made this texture for the panel alone, so it goes with the panel.
  if (texture_) engine::Destroy(texture_);
}

Vec2 SwapOverlayPanel::ScreenInCanvasUnits() const {
  const engine::Canvas& canvas = GetComponent<engine::Canvas>()->RootCanvas();
  return canvas.PixelSize() / canvas.ScaleFactor();
}

void SwapOverlayPanel::Slide(float from, float to, float duration, SimpleCallback onCompleted) {
  // With the numbers from Init, Show moves from 2250 to -250, and Hide goes on from there to
  // -2750.
  image->GetRectTransform()->SetAnchoredPosition(center_ + Vec2(0, from * size_.y));
  Run(DOAnchoredPosition(image, center_ + Vec2(0, to * size_.y), duration), std::move(onCompleted));
}

engine::Ref<DummyOverlayPanel> DummyOverlayPanel::Create(engine::Transform& parent) {
  const auto object = engine::SceneObject::CreateRect("[TEMP OVERLAY]", parent);
  object->layer = kUiLayer;
  // SetState looks for a canvas on the panel's own object, so one has to be added here.
  const auto canvas = object->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kDummySortingOrder;
  canvas->GetRectTransform()->SetAnchors(Vec2(0), Vec2(1));
  canvas->GetRectTransform()->SetOffsets(Vec2(0), Vec2(0));
  object->AddComponent<engine::GraphicRaycaster>();
  return object->AddComponent<DummyOverlayPanel>();
}

void DummyOverlayPanel::Init() {
  image_ = GetObject().GetOrAddComponent<engine::Image>();
  image_->color = engine::Color::Clear();
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
  Run(DOFade(image_, 1, duration), std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
  Run(DOFade(image_, 0, duration), std::move(onCompleted));
}

}  // namespace Pipkin
