#pragma once

#include "engine/animation/gradient.h"
#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"
#include "pipkin/ui/overlay/overlay.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RawImage;
class Texture;
}  // namespace engine

namespace Pipkin {

/// What the panels share: a canvas on their object, and one tween at a time.
class OverlayPanelBase : public engine::Component, public IOverlayPanel {
 public:
  static void Describe(engine::Type<OverlayPanelBase>& type);

  /// May be none.
  engine::Ref<engine::SceneObject> loadingObject;

  void SetState(bool state) override;
  void SetLoadingState(bool state) override;
  void Clear() override;

 protected:
  void Run(const TweenCasePtr& tween, SimpleCallback onCompleted);

 private:
  TweenCasePtr tweenCase_;
};

/// Fades the canvas group on its object.
class FadeOverlayPanel final : public OverlayPanelBase {
 public:
  static void Describe(engine::Type<FadeOverlayPanel>& type);

  Ease::Type showEasingType = Ease::Type::Linear;
  Ease::Type hideEasingType = Ease::Type::Linear;

  void Init() override;
  void Show(float duration, SimpleCallback onCompleted) override;
  void Hide(float duration, SimpleCallback onCompleted) override;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

/// Slides a gradient down over the screen, and then on. The gradient runs from the top, and the stretch
/// between its opaque keys is made to cover the screen.
class SwapOverlayPanel final : public OverlayPanelBase {
 public:
  static void Describe(engine::Type<SwapOverlayPanel>& type);

  engine::Ref<engine::RawImage> image;
  engine::Gradient gradient;

  void Init() override;
  void Show(float duration, SimpleCallback onCompleted) override {
    Slide(1, 0, duration, std::move(onCompleted));
  }
  void Hide(float duration, SimpleCallback onCompleted) override {
    Slide(0, -1, duration, std::move(onCompleted));
  }

 private:
  void OnDestroy() override;

  engine::Vec2 ScreenInCanvasUnits() const;
  /// Both places are in heights of the image, from where it covers.
  void Slide(float from, float to, float duration, SimpleCallback onCompleted);

  engine::Vec2 size_{0};
  engine::Vec2 center_{0};
  engine::Ref<engine::Texture> texture_;
};

/// Fades to black, on a canvas that was given no panel.
class DummyOverlayPanel final : public OverlayPanelBase {
 public:
  static engine::Ref<DummyOverlayPanel> Create(engine::Transform& parent);

  void Init() override;
  void Show(float duration, SimpleCallback onCompleted) override;
  void Hide(float duration, SimpleCallback onCompleted) override;

 private:
  engine::Ref<engine::Image> image_;
};

}  // namespace Pipkin
