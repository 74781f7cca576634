/*
 * Shows a random dish in the oven when a triple is matched, sets the animator's parameter, and
 * then ignores further matches until the cooldown ends.
 */
#include "meta/scenery/oven_controller.h"

#include "engine/animation/machines/animator.h"
#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"

void OvenController::Describe(engine::Type<OvenController>& type) {
  type.Field("_OvenSuccessAnimationParameter", &OvenController::ovenSuccessAnimationParameter_)
      .Field("_FoodSprites", &OvenController::foodSprites_)
      .Field("_FoodSpriteRenderer", &OvenController::foodSpriteRenderer_)
      .Field("_CooldownTime", &OvenController::cooldownTime_)
      .Field("_OvenAnimator", &OvenController::ovenAnimator_);
}

void OvenController::OnStart() {
  VantorCustom_DockBehavior::MatchCombined.Add(this, &OvenController::OnMatchCombined);
}

void OvenController::OnMatchCombined() {
  // Matches during the cooldown are dropped, not queued: with 5 seconds, a match at second 3 shows
  // nothing and one at second 6 does.
  if (!IsActiveAndEnabled() || IsOnCooldown()) return;
  foodSpriteRenderer_->sprite =
      foodSprites_.at(engine::Random::Range(0, static_cast<int>(foodSprites_.size())));
  ovenAnimator_->SetBool(ovenSuccessAnimationParameter_, true);
  // The callback is empty because only the running handle matters: IsOnCooldown reads it.
  cooldown_ = CallAfter(cooldownTime_, {});
}
