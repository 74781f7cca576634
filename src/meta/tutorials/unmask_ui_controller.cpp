/*
 * Shows a spotlight by fading the dimming graphic in, and hides it by fading out and deactivating
 * the object. The flag showing_ spans the whole time from InitUnmask to the end of the fade-out,
 * so repeated requests to show do nothing. Both fades are tweens on Screen, and each new phase
 * first kills the one before.
 */
#include "meta/tutorials/unmask_ui_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/ui/graphics/graphic.h"

using engine::Tweens;

void UnmaskUIController::Describe(engine::Type<UnmaskUIController>& type) {
  type.Field("Screen", &UnmaskUIController::Screen)
      .Field("Mask", &UnmaskUIController::Mask)
      .Field("HandTutorial", &UnmaskUIController::HandTutorial)
      .Field("showTime", &UnmaskUIController::showTime_)
      .Field("hideTime", &UnmaskUIController::hideTime_)
      .Field("showDelay", &UnmaskUIController::showDelay_)
      .Field("hiddenAlpha", &UnmaskUIController::hiddenAlpha_)
      .Field("showingAlpha", &UnmaskUIController::showingAlpha_)
      .Field("loops", &UnmaskUIController::loops_)
      .Operation("InitUnmask", &UnmaskUIController::InitUnmask)
      .Operation("Disable", &UnmaskUIController::Disable)
      .Operation("MoveMask", &UnmaskUIController::MoveMask)
      .Operation("MoveHand", &UnmaskUIController::MoveHand);
}

void UnmaskUIController::InitUnmask() {
  if (std::exchange(showing_, true)) return;
  Rest();
  // Activation comes before the fade, because OnEnable calls Rest, which would kill a fade already
  // started.
  GetObject().SetActive(true);
  Screen->color.a = hiddenAlpha_;
  FadeTo(showingAlpha_, showTime_, true).SetDelay(showDelay_);
}

void UnmaskUIController::Disable() {
  Tweens::Kill(Screen);
  if (!showing_) return;
  // The default hiddenAlpha_ of 0.2 still leaves some dimming, so the spotlight is gone only once
  // the object is deactivated.
  FadeTo(hiddenAlpha_, hideTime_, false).OnComplete({this, [this] {
                                                       GetObject().SetActive(false);
                                                       showing_ = false;
                                                     }});
}

// Covers a deactivation from outside, such as by a parent: a showing_ left true would make the
// next InitUnmask return at once.
void UnmaskUIController::OnDisable() {
  Rest();
  showing_ = false;
}

void UnmaskUIController::Rest() {
  Tweens::Kill(Screen);
  ShowHand(false);
}

engine::Tween UnmaskUIController::FadeTo(float alpha, float seconds, bool withHand) {
  return Tweens::Fade(Screen, alpha, seconds).SetEase(engine::Ease::Linear).OnStart({this, [this, withHand] {
                                                                                       ShowHand(withHand);
                                                                                     }});
}

void UnmaskUIController::ShowHand(bool shown) {
  if (HandTutorial) HandTutorial->GetObject().SetActive(shown);
}

void UnmaskUIController::MoveMask(engine::Vec3 position) { Mask->SetAnchoredPosition(position); }
void UnmaskUIController::MoveHand(engine::Vec3 position) { HandTutorial->SetAnchoredPosition(position); }
