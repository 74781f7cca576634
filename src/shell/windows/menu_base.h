#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Tween;
}  // namespace engine

namespace VantorFramework {

/// `Default` stands for the type that the menu system is configured with.
enum class UITransitionType { Default, ScaleChange, FromHiddenPosition, Instant };

using MenuBaseEvent = engine::Event<>;

/// The way a window comes and goes. It runs on real time, and every tween is tagged with the window's object.
class MenuBase : public engine::Component {
 public:
  static void Describe(engine::Type<MenuBase>& type);

  MenuBaseEvent OnStartShowAnimation;
  MenuBaseEvent OnFinishShowAnimation;
  MenuBaseEvent OnStartHideAnimation;
  /// The canvas is off by then.
  MenuBaseEvent OnFinishHideAnimation;
  /// That of the last show, which the hide plays backwards.
  UITransitionType myEntryAnimation = UITransitionType::Default;
  /// Optional; it dims what lies behind.
  engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
  float backgroundTargetAlpha = 0.9F;
  engine::Vec3 hiddenPositionOffset{0, -800, 0};

  const std::string& ID() const { return id_; }
  bool Initialized() const { return initialized_; }
  bool IsCanvasActive();
  engine::Vec3 windowHiddenPosition() const { return menuShowingPosition_ + hiddenPositionOffset; }

  // Unless they are authored, these are found on the window's own object.
  /// What is scaled or moved.
  engine::Ref<engine::Transform> TargetAnimation();
  engine::Ref<engine::RectTransform> TargetRectTransform();
  engine::Ref<engine::Canvas> myCanvas();
  engine::Ref<engine::CanvasGroup> myCanvasGroup();

  // For the menu system, which keeps the history: everyone else goes through `MenuController`.
  virtual void Show(float animationTime, UITransitionType animationType, float showDelay,
                    engine::Callback<> OnComplete = {}) = 0;
  virtual void Hide(float animationTime, UITransitionType animationType,
                    engine::Callback<> OnComplete = {}) = 0;
  virtual void Initialize() = 0;

 protected:
  virtual void HandleCompleteShowAnimation();
  virtual void HandleCompleteHideAnimation();
  /// Whether a hide leaves the shade behind the window as it is, for what follows to take over.
  virtual bool KeepsShadeWhileHiding() const { return false; }

  // Neither ever completes with the type `Default`, nor when it is to take a negative time.
  void ShowAnimation(float animationTime, UITransitionType animationType, float showDelay = 0,
                     engine::Callback<> OnComplete = {});
  void HideAnimation(float animationTime, UITransitionType animationType, engine::Callback<> OnComplete = {});

  engine::Vec3 menuShowingPosition_{0};
  bool initialized_ = false;

 private:
  void FadeBackground(float alpha, float seconds, UITransitionType type);
  /// Tweens the position or the scale, whichever `type` animates.
  engine::Tween Animate(UITransitionType type, engine::Vec3 position, float scale, float seconds);
  engine::Tween Adopt(const engine::Tween& tween);

  engine::Ref<engine::Transform> targetAnimation_;
  engine::Ref<engine::RectTransform> targetRectTransform_;
  engine::Ref<engine::Canvas> myCanvas_;
  engine::Ref<engine::CanvasGroup> myCanvasGroup_;
  std::string id_ = "WindowName";
};

}  // namespace VantorFramework
