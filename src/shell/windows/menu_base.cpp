/*
 * Plays a window in and out by scaling it, sliding it or switching it at once, and fades the shade
 * behind it alongside. A show or hide raises its start event, sets up the target, then tweens it;
 * the end raises the finish event before the caller's callback runs. An instant change does all of
 * this inside the call. The show records its type so that the hide can be asked for the same one,
 * and the tweens share one tag so that they can be stopped together.
 */
#include "shell/windows/menu_base.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/tap_guard.h"

namespace VantorFramework {

using namespace engine;
using enum UITransitionType;

namespace {

// `Default` is no motion of its own: `MenuSystemController::ShowWindow` swaps it for its
// configured type before the window sees it.
bool IsPlayable(UITransitionType type) {
  return type == ScaleChange || type == FromHiddenPosition || type == Instant;
}

}  // namespace

void MenuBase::Describe(Type<MenuBase>& type) {
  type.Field("_targetAnimation", &MenuBase::targetAnimation_)
      .Field("_targetRectTransform", &MenuBase::targetRectTransform_)
      .Field("_myCanvas", &MenuBase::myCanvas_)
      .Field("_myCanvasGroup", &MenuBase::myCanvasGroup_)
      .Field("backgroundCanvasGroup", &MenuBase::backgroundCanvasGroup)
      .Field("backgroundTargetAlpha", &MenuBase::backgroundTargetAlpha)
      .Field("_id", &MenuBase::id_)
      .Field("hiddenPositionOffset", &MenuBase::hiddenPositionOffset);
}

bool MenuBase::IsCanvasActive() { return myCanvas()->Enabled(); }

// An authored target wins; otherwise the first call finds one and keeps it. The three getters
// below work the same way.
Ref<Transform> MenuBase::TargetAnimation() {
  if (!targetAnimation_) targetAnimation_ = GetTransform();
  return targetAnimation_;
}

Ref<RectTransform> MenuBase::TargetRectTransform() {
  if (!targetRectTransform_) targetRectTransform_ = GetRectTransform();
  return targetRectTransform_;
}

Ref<Canvas> MenuBase::myCanvas() {
  if (!myCanvas_) myCanvas_ = GetComponent<Canvas>();
  return myCanvas_;
}

Ref<CanvasGroup> MenuBase::myCanvasGroup() {
  if (!myCanvasGroup_) myCanvasGroup_ = GetComponent<CanvasGroup>();
  return myCanvasGroup_;
}

void MenuBase::HandleCompleteShowAnimation() {
  TapGuard::Opened(GetObject());
  OnFinishShowAnimation.Invoke();
}

// The canvas goes off before anyone is told. A listener or the queue may show this same window
// again, and switching it off afterwards would blank it.
void MenuBase::HandleCompleteHideAnimation() {
  if (myCanvas()) myCanvas()->SetEnabled(false);
  OnFinishHideAnimation.Invoke();
}

void MenuBase::ShowAnimation(float animationTime, UITransitionType animationType, float showDelay,
                             Callback<> OnComplete) {
  OnStartShowAnimation.Invoke();
  // A window that slid away is still at its hidden position, from where only another slide would fetch it.
  if (myEntryAnimation == FromHiddenPosition) TargetAnimation()->SetLocalPosition(menuShowingPosition_);
  myEntryAnimation = animationType;
  if (!IsPlayable(animationType)) return LogError("ANIMATE WITH ANIMATION **Default**, NOTHING TO DO HERE");

  // Shared by the instant and the tweened path, so that listeners hear of the finish before the
  // caller does in both.
  const auto finish = [this, OnComplete = std::move(OnComplete)] {
    HandleCompleteShowAnimation();
    OnComplete();
  };
  FadeBackground(backgroundTargetAlpha, animationTime, animationType);
  // An earlier scaled or instant hide, or `Initialize`, left the scale at 0, and neither a slide
  // nor an instant show would bring it back.
  if (animationType != ScaleChange) TargetAnimation()->SetLocalScale(Vec3(1));
  if (animationType == Instant) return finish();
  // With the default offset, a window that shows at (0, 0, 0) starts its slide from (0, -800, 0).
  if (animationType == FromHiddenPosition) TargetAnimation()->SetLocalPosition(windowHiddenPosition());
  Animate(animationType, menuShowingPosition_, 1, animationTime)
      .SetEase(Ease::OutBack)
      .SetDelay(showDelay)
      .OnComplete({this, finish});
}

void MenuBase::HideAnimation(float animationTime, UITransitionType animationType, Callback<> OnComplete) {
  OnStartHideAnimation.Invoke();
  if (!IsPlayable(animationType)) return;

  const auto finish = [this, OnComplete = std::move(OnComplete)] {
    HandleCompleteHideAnimation();
    OnComplete();
  };
  if (!KeepsShadeWhileHiding()) FadeBackground(0, animationTime, animationType);
  if (animationType == Instant) {
    TargetAnimation()->SetLocalScale(Vec3(0));
    return finish();
  }
  if (animationType == FromHiddenPosition) TargetAnimation()->SetLocalPosition(menuShowingPosition_);
  Animate(animationType, windowHiddenPosition(), 0, animationTime)
      .SetEase(Ease::InBack)
      .OnComplete({this, finish});
}

// The shade takes no delay: it starts to fade at once even while the window still waits out its
// `showDelay`.
void MenuBase::FadeBackground(float alpha, float seconds, UITransitionType type) {
  if (!backgroundCanvasGroup) return;
  if (type == Instant || seconds <= 0) {
    backgroundCanvasGroup->alpha = alpha;
  } else {
    Adopt(Tweens::Fade(backgroundCanvasGroup, alpha, seconds));
  }
}

Tween MenuBase::Animate(UITransitionType type, Vec3 position, float scale, float seconds) {
  if (seconds < 0) return {};
  return Adopt(type == FromHiddenPosition ? Tweens::LocalMove(TargetAnimation(), position, seconds)
                                          : Tweens::Scale(TargetAnimation(), scale, seconds));
}

// Unscaled time keeps windows moving while the game's time is stopped. The tag is what
// `MenuWindow` passes to `Tweens::Kill`, which thus reaches the shade's fade as well as the
// motion.
Tween MenuBase::Adopt(const Tween& tween) { return tween.SetUnscaled().SetTarget(GetObject()); }

}  // namespace VantorFramework
