/*
 * Turns the progress of a level into a phase and cross-fades to a random clip when that phase
 * changes. Each match reads the level's percentage and passes it through SetProgress, which stores
 * the new phase index and plays only if it differs from the old one. A level start resets the
 * index first.
 */
#include "meta/scenery/ziri_animation_controller.h"

#include "engine/animation/machines/animator.h"
#include "engine/prelude.h"
#include "pipkin/core/collections.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"

using namespace engine;

namespace {

constexpr int kBodyLayer = 1;
constexpr float kPhaseFadeSeconds = 0.2F;

}  // namespace

void AnimationPhase::Describe(Type<AnimationPhase>& type) {
  type.Field("name", &AnimationPhase::name).Field("clips", &AnimationPhase::clips);
}

void ZiriAnimationData::Describe(Type<ZiriAnimationData>& type) {
  type.Field("phases", &ZiriAnimationData::phases);
}

void ZiriAnimationController::Describe(Type<ZiriAnimationController>& type) {
  type.Field("animationData", &ZiriAnimationController::animationData)
      .Field("_DefaultAnimation", &ZiriAnimationController::DefaultAnimation)
      .Field("animator", &ZiriAnimationController::animator);
}

void ZiriAnimationController::OnCreate() {
  // Without the data no event is subscribed, so neither handler gets to read its phases.
  if (!animationData) return LogError("ZiriAnimationData not assigned");
  VantorCustom_DockBehavior::MatchCombined.Add(this, &ZiriAnimationController::OnMatchCombined);
  CustomManagers::VantorCustom_GameController::OnLevelStartEvent.Add(this,
                                                                     &ZiriAnimationController::OnLevelStart);
}

Routine ZiriAnimationController::PlayDefaultAnimation() {
  co_await EndOfFrame{};
  animator->Play(DefaultAnimation, kBodyLayer, 0.0F);
  Log("Playing default animation: " + DefaultAnimation);
}

void ZiriAnimationController::OnMatchCombined() {
  SetProgress(CustomManagers::VantorCustom_LevelController::Instance()->GetPercentageMade());
}

void ZiriAnimationController::OnLevelStart() {
  // Forgetting the old phase makes the first one count as new, even if the last level ended in it.
  currentPhaseIndex_ = -1;
  SetProgress(0);
}

void ZiriAnimationController::SetProgress(float value) {
  if (!GetObject().ActiveInHierarchy()) return;
  progress_ = Clamp01(value);
  const int phase = GetCurrentPhaseIndex();
  // The exchange stores the new index and returns the old one, so several matches within one phase
  // leave the current clip alone.
  if (std::exchange(currentPhaseIndex_, phase) != phase) PlayRandomAnimationOfPhase();
}

int ZiriAnimationController::GetCurrentPhaseIndex() const {
  const int count = static_cast<int>(animationData->phases.size());
  // With 4 phases, 0.5 gives index 2, while 1.0 gives 4 and is capped to 3. Without phases the
  // result is -1, equal to the reset index, so nothing is played.
  return std::min(static_cast<int>(progress_ * float(count)), count - 1);
}

void ZiriAnimationController::PlayRandomAnimationOfPhase() {
  if (!Pipkin::IsInRange(animationData->phases, currentPhaseIndex_)) return;
  const auto& [name, clips] = animationData->phases[currentPhaseIndex_];
  // An empty phase leaves the previous animation running, and its index is already stored, so the
  // warning is not repeated at each match.
  if (clips.empty()) return LogWarning("Phase {} has no animations.", name);
  const std::string& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
  Log("Playing phase and animation {}: {}", name, clip);
  animator->CrossFade(clip, kPhaseFadeSeconds);
}
