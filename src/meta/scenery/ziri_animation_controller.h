#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// One step of the recipe.
struct AnimationPhase {
  static void Describe(engine::Type<AnimationPhase>& type);

  std::string name;
  /// States, of which one is drawn.
  std::vector<std::string> clips;
};

class ZiriAnimationData : public engine::Asset {
 public:
  static void Describe(engine::Type<ZiriAnimationData>& type);

  /// Each takes an equal share of a level.
  std::vector<AnimationPhase> phases;
};

/// Takes the cook through her recipe as the board empties.
class ZiriAnimationController : public engine::Component {
 public:
  static void Describe(engine::Type<ZiriAnimationController>& type);

  engine::Ref<ZiriAnimationData> animationData;
  /// What she does until a level starts.
  std::string DefaultAnimation = "char_action_Cooking_Body_phase_1_1";
  engine::Ref<engine::Animator> animator;

  float Progress() const { return progress_; }
  /// From 0 to 1. It changes her work only when that is another phase, and is ignored while she is hidden.
  void SetProgress(float value);
  /// -1 without phases.
  int GetCurrentPhaseIndex() const;

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(PlayDefaultAnimation()); }

  void OnMatchCombined();
  void OnLevelStart();
  engine::Routine PlayDefaultAnimation();
  void PlayRandomAnimationOfPhase();

  float progress_ = 0;
  int currentPhaseIndex_ = -1;
};
