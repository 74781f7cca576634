/*
 * Plays a wipe by moving float properties of a material between three lists of values. The way in
 * sets the start values, brings the image into view and tweens to the shown ones; the way out
 * begins at the shown values, tweens to the hidden ones and takes the image out of view. Both ask
 * `CanPlay` first, so one wipe cannot interrupt another.
 */
#include "shell/transitions/screen_transition_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/render/materials/material.h"
#include "engine/ui/graphics/image.h"

namespace VantorFramework::SceneManagement {

void MaterialPropertyValue::Describe(engine::Type<MaterialPropertyValue>& type) {
  type.Field("propertyName", &MaterialPropertyValue::propertyName)
      .Field("floatValue", &MaterialPropertyValue::floatValue);
}

void ScreenTransitionController::Describe(engine::Type<ScreenTransitionController>& type) {
  using Self = ScreenTransitionController;
  type.Field("myMaterial", &Self::myMaterial)
      .Field("myImage", &Self::myImage)
      .Field("startPropertyValues", &Self::startPropertyValues)
      .Field("shownPropertyValues", &Self::shownPropertyValues)
      .Field("hiddenPropertyValues", &Self::hiddenPropertyValues)
      .Field("showAnimationTime", &Self::showAnimationTime)
      .Field("showEase", &Self::showEase)
      .Field("hideAnimationTime", &Self::hideAnimationTime)
      .Field("hideEase", &Self::hideEase);
}

void ScreenTransitionController::OnEnable() {
  if (myMaterial) SetPropertyValues(startPropertyValues);
  // The image is left enabled from here on; its alpha and `raycastTarget` are what `SetInView`
  // changes.
  myImage->SetEnabled(true);
  SetInView(false);
}

bool ScreenTransitionController::PlayTransitionIn(engine::Callback<> OnComplete) {
  if (!CanPlay("Cant play transition in if already playing animation")) return false;
  // A tween still running on the material would overwrite the start values set below.
  engine::Tweens::Kill(myMaterial);
  opening_ = false;
  SetPropertyValues(startPropertyValues);
  SetInView(true);
  PlayPropertyValues(shownPropertyValues, showAnimationTime, showEase, std::move(OnComplete));
  return true;
}

bool ScreenTransitionController::PlayTransitionOut(engine::Callback<> OnComplete) {
  if (!CanPlay("Cant play transition out if already playing animation")) return false;
  SetPropertyValues(shownPropertyValues);
  SetInView(true);
  // Set before the play starts, because without a duration `leave` runs inside that call and
  // clears it; set afterwards, it would stay true.
  opening_ = true;
  // The state is cleared before `OnComplete`, which therefore finds the screen uncovered.
  const auto leave = [this, OnComplete = std::move(OnComplete)] {
    opening_ = false;
    SetInView(false);
    OnComplete();
  };
  PlayPropertyValues(hiddenPropertyValues, hideAnimationTime, hideEase, {this, leave});
  return true;
}

void ScreenTransitionController::SetPropertyValues(const Values& values) {
  for (const auto& [name, value] : values) myMaterial->SetFloat(name, value);
}

void ScreenTransitionController::PlayPropertyValues(const Values& endValues, float duration,
                                                    engine::Ease ease, engine::Callback<> OnComplete) {
  // An empty list must finish here too: it would start no tween, so nothing would ever clear
  // `isPlaying_`, and every later wipe would be refused.
  if (duration <= 0 || endValues.empty()) {
    SetPropertyValues(endValues);
    return OnComplete();
  }
  isPlaying_ = true;
  const engine::Callback<> onEach(
      this, [this, OnComplete = std::move(OnComplete), left = endValues.size()]() mutable {
        if (--left > 0) return;
        // Cleared before the completion runs, so that the completion may itself start the next
        // wipe.
        isPlaying_ = false;
        OnComplete();
      });
  for (const auto& [name, value] : endValues) {
    engine::Tweens::MaterialFloat(myMaterial, name, value, duration).SetEase(ease).OnComplete(onEach);
  }
}

// A missing material is logged as an error, a wipe in progress as a plain message; both refuse.
bool ScreenTransitionController::CanPlay(std::string_view refusal) const {
  if (!myMaterial) {
    engine::LogError("Transition material is null ({})", LogName());
    return false;
  }
  if (isPlaying_) engine::Log(refusal);
  return !isPlaying_;
}

// `inView_` also answers `BlocksBackKey` and `IsCovered`, so it changes together with what the
// player sees and can tap.
void ScreenTransitionController::SetInView(bool inView) {
  inView_ = inView;
  myImage->color.a = inView ? 1 : 0;
  myImage->raycastTarget = inView;
}

}  // namespace VantorFramework::SceneManagement
