/*
 * Runs a lasting overlay that can be faded, tinted or wiped, and offers its effects to routines as
 * something to wait for. The static routines fetch the instance, hand it the signal of a
 * `Completion` and wait for that. Wipes are passed on to the `ScreenTransitionController`, while
 * fades and tints are tweens on the overlay image. A wipe can be refused, and its routine then
 * ends without waiting.
 */
#include "shell/transitions/screen_effects_manager.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/ui/events/player_action.h"
#include "engine/ui/graphics/image.h"
#include "shell/transitions/screen_transition_controller.h"

namespace VantorFramework::SceneManagement {
namespace {

/// Lets a routine wait for a callback, which may come after the routine has been stopped.
struct Completion : engine::AsyncOperation, std::enable_shared_from_this<Completion> {
  // The callback holds a share in the `Completion`, so it still has something to finish if the
  // waiting routine is gone. This needs an object owned by a `shared_ptr`, hence the `make_shared`
  // at each use.
  engine::Callback<> Signal() {
    return engine::Callback<>::Unowned([self = shared_from_this()] { self->Finish(); });
  }
};

}  // namespace

void ScreenEffectsManager::Describe(engine::Type<ScreenEffectsManager>& type) {
  type.Field("overlayImage", &ScreenEffectsManager::overlayImage)
      .Field("transitionController", &ScreenEffectsManager::transitionController);
}

namespace {

engine::Ref<ScreenEffectsManager> Load() {
  return engine::Assets::Load<ScreenEffectsManager>("ScreenEffectsManager");
}

}  // namespace

engine::Ref<ScreenEffectsManager> ScreenEffectsManager::Instance() {
  if (instance_) return instance_;
  const auto holder = engine::SceneObject::Create("TempHandler");
  // Under an inactive parent the copy does not wake yet, which leaves time to set `instance_` and
  // `Initialized` before its `OnCreate` runs.
  holder->SetActive(false);
  instance_ = engine::Instantiate(Load(), holder->GetTransform());
  instance_->Initialized = true;
  // Must come before the holder is destroyed, which would take its children with it.
  instance_->GetTransform().SetParent(nullptr);
  instance_->GetObject().SetActive(true);
  engine::KeepAcrossScenes(instance_->GetObject());
  engine::Destroy(holder);
  return instance_;
}

// Only loads the template; the instance is still made on the first call of `Instance()`.
void ScreenEffectsManager::Prepare() { Load(); }

void ScreenEffectsManager::OnCreate() {
  // A copy made by `Instance()` arrives with the flag set and stops here. One that was placed in a
  // scene has it unset, and makes itself the instance.
  if (std::exchange(Initialized, true)) return;
  instance_ = this;
  engine::KeepAcrossScenes(GetObject());
}

engine::Routine ScreenEffectsManager::Cover() {
  const auto played = std::make_shared<Completion>();
  if (Instance()->OverlayTransitionIn(played->Signal())) co_await played;
}

engine::Routine ScreenEffectsManager::Uncover() {
  const auto played = std::make_shared<Completion>();
  if (Instance()->OverlayTransitionOut(played->Signal())) co_await played;
}

// Passes no delay, so `kDelay` applies: a fade of 0.5 seconds is over after about 0.8. With a
// duration of 0 there is no delay either.
engine::Routine ScreenEffectsManager::FadeOverlay(float endAlpha, float duration) {
  const auto played = std::make_shared<Completion>();
  Instance()->OverlayFadeTo(endAlpha, duration, played->Signal());
  co_await played;
}

void ScreenEffectsManager::OverlayFadeTo(float endAlpha, float duration, engine::Callback<> OnComplete,
                                         float delay) {
  // Keeps the overlay's colour and changes its alpha alone; the delay is dropped, as the change is
  // made at once.
  if (duration <= 0) return OverlayColorTo(overlayImage->color.WithAlpha(endAlpha), 0, std::move(OnComplete));
  engine::Tweens::Fade(overlayImage, endAlpha, duration)
      .SetEase(engine::Ease::Linear)
      .SetDelay(delay)
      .OnComplete(std::move(OnComplete));
}

void ScreenEffectsManager::OverlayColorTo(engine::Color color, float duration, engine::Callback<> OnComplete,
                                          float delay) {
  if (duration <= 0) {
    overlayImage->color = color;
    return OnComplete();
  }
  engine::Tweens::Tint(overlayImage, color, duration)
      .SetEase(engine::Ease::Linear)
      .SetDelay(delay)
      .OnComplete(std::move(OnComplete));
}

// What a transition's end opens was asked for if its start was.
bool ScreenEffectsManager::OverlayTransitionIn(engine::Callback<> OnComplete) {
  return HasTransition() &&
         transitionController->PlayTransitionIn(engine::PlayerAction::Carry(std::move(OnComplete)));
}

bool ScreenEffectsManager::OverlayTransitionOut(engine::Callback<> OnComplete) {
  return HasTransition() &&
         transitionController->PlayTransitionOut(engine::PlayerAction::Carry(std::move(OnComplete)));
}

bool ScreenEffectsManager::IsCovered() const {
  return transitionController && transitionController->IsCovered();
}

// Reads `instance_` directly, since going through `Instance()` would create the effects merely to
// answer the question.
bool ScreenEffectsManager::IsPlaying() {
  return instance_ && instance_->transitionController && instance_->transitionController->IsPlaying();
}

bool ScreenEffectsManager::HasTransition() const {
  if (!transitionController) engine::LogError("Transition controller is null");
  return static_cast<bool>(transitionController);
}

}  // namespace VantorFramework::SceneManagement
