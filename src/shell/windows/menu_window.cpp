/*
 * Ties the window animations to the object, the canvas, the taps and the back key. `Initialize`
 * hides the window and records its resting place, which the later slides are measured from. `Show`
 * and `Hide` then each stop whatever animation still runs, set whether the window takes input, and
 * start their own.
 */
#include "shell/windows/menu_window.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/tap_guard.h"
#include "shell/windows/menu_controller.h"

namespace VantorFramework {

using namespace engine;

void MenuWindow::Describe(Type<MenuWindow>& type) {
  type.Base<MenuBase>()
      .Field("ignoresBackKey", &MenuWindow::ignoresBackKey)
      .Field("onBackKey", &MenuWindow::onBackKey)
      .Operation("OnBackKey", &MenuWindow::OnBackKey)
      .Operation(
          "AskToQuit", +[](MenuWindow&) { MenuController::Instance()->AskToQuit(); });
}

void MenuWindow::Show(float animationTime, UITransitionType animationType, float showDelay,
                      Callback<> OnComplete) {
  GetObject().SetActive(true);
  myCanvas()->SetEnabled(true);
  // An unfinished hide has to stop here, or its end would switch the canvas off under the window
  // that has just been reopened.
  Tweens::Kill(GetObject());
  TapGuard::Opening(GetObject());
  // Set first, since a listener of the animation's events may hide the window again.
  myCanvasGroup()->interactable = true;
  ShowAnimation(animationTime, animationType, showDelay, std::move(OnComplete));
}

void MenuWindow::Hide(float animationTime, UITransitionType animationType, Callback<> OnComplete) {
  Tweens::Kill(GetObject());
  TapGuard::Closed(GetObject());
  // Set first, since an instant hide completes inside the call, and the queue may then show this very window.
  myCanvasGroup()->interactable = false;
  HideAnimation(animationTime, animationType, std::move(OnComplete));
}

void MenuWindow::Initialize() {
  // A second run would hide a window that is showing, and could take a position from the middle of
  // a slide for the resting place.
  if (initialized_) return;
  myCanvas()->SetEnabled(false);
  myCanvasGroup()->interactable = false;
  TargetAnimation()->SetLocalScale(Vec3(0));
  menuShowingPosition_ = TargetAnimation()->LocalPosition();
  if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 0;
  initialized_ = true;
}

// Authored calls replace going back altogether. Without them the newest window is hidden, which
// need not be this one.
void MenuWindow::OnBackKey() {
  if (onBackKey.HasAuthoredCalls()) return onBackKey.Invoke();
  MenuController::Instance()->GoBack();
}

int MenuWindow::SortingOrder() { return myCanvas()->sortingOrder; }

void MenuWindow::SetSortingOrder(int order) { myCanvas()->sortingOrder = order; }

SortingLayer MenuWindow::SortingLayerId() { return myCanvas()->sortingLayer; }

}  // namespace VantorFramework
