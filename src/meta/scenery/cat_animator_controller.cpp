/*
 * Plays random states on a cat's animator, one after another, for as long as a level is being
 * played. Level start and revive call StartLoop, which enables the animator and runs Loop as a
 * routine; completion and failure call StopLoop, which ends the routine and disables the animator.
 */
#include "meta/scenery/cat_animator_controller.h"

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/machines/animator.h"
#include "engine/core/random.h"
#include "engine/prelude.h"
#include "puzzle/game/vantor_custom_game_controller.h"

using namespace engine;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

constexpr float kLengthOfUnknownClip = 1;

}  // namespace

void CatAnimatorController::Describe(Type<CatAnimatorController>& type) {
  type.Field("animator", &CatAnimatorController::animator)
      .Field("delayBetweenAnimations", &CatAnimatorController::delayBetweenAnimations)
      .Field("animationClipNames", &CatAnimatorController::animationClipNames);
}

void CatAnimatorController::OnCreate() {
  if (!animator) return LogWarning("Animator no asignado.");
  animator->SetEnabled(false);
  Game::OnLevelStartEvent.Add(this, &CatAnimatorController::StartLoop);
  Game::OnLevelCompletedEvent.Add(this, &CatAnimatorController::StopLoop);
  Game::OnLevelFailedEvent.Add(this, &CatAnimatorController::StopLoop);
  Game::OnReviveEvent.Add(this, &CatAnimatorController::StartLoop);
}

void CatAnimatorController::StartLoop() {
  // Ending a loop that still runs keeps a second start from leaving two routines on one animator.
  StopLoop();
  if (!GetObject().ActiveInHierarchy()) return;
  if (animator) animator->SetEnabled(true);
  loop_ = StartRoutine(Loop());
}

void CatAnimatorController::StopLoop() {
  if (!loop_.IsRunning()) return;
  loop_.Stop();
  if (animator) animator->SetEnabled(false);
}

Routine CatAnimatorController::Loop() {
  while (animator && !animationClipNames.empty()) {
    lastIndex_ = DrawIndex();
    animator->Play(animationClipNames[lastIndex_], Animator::kAnyLayer, 0.0F);
    // A clip of 2.5 seconds with a delay of 1 puts the next draw 3.5 seconds later.
    co_await Seconds{LengthOf(animationClipNames[lastIndex_]) + delayBetweenAnimations};
  }
  LogWarning("No hay animaciones o Animator asignado.");
}

// Draws again until the index differs from the last one. With a single entry no other index
// exists, so the count check prevents an endless loop. The initial -1 lets the first draw take any
// entry.
int CatAnimatorController::DrawIndex() const {
  const int count = static_cast<int>(animationClipNames.size());
  int index = Random::Range(0, count);
  while (index == lastIndex_ && count > 1) index = Random::Range(0, count);
  return index;
}

// Compares the state's name with clip names, so a state named unlike its clip counts as one second
// long.
float CatAnimatorController::LengthOf(const std::string& clipName) const {
  for (const Ref<AnimationClip> clip : animator->Clips()) {
    if (clip->Name() == clipName) return clip->length;
  }
  return kLengthOfUnknownClip;
}
