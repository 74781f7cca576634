#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Has the oven show off a new dish for a triple, but not for every one.
class OvenController : public engine::Component {
 public:
  static void Describe(engine::Type<OvenController>& type);

  bool IsOnCooldown() const { return cooldown_.IsRunning(); }

 private:
  void OnStart() override;
  void OnMatchCombined();

  /// It is only ever set, so the oven's machine uses it up as a trigger.
  std::string ovenSuccessAnimationParameter_ = "OvenCooked";
  std::vector<engine::Ref<engine::Sprite>> foodSprites_;
  engine::Ref<engine::SpriteRenderer> foodSpriteRenderer_;
  /// In seconds.
  float cooldownTime_ = 5;
  engine::Ref<engine::Animator> ovenAnimator_;

  /// As a routine, it also ends when the kitchen is hidden.
  engine::RoutineHandle cooldown_;
};
