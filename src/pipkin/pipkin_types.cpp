#include "pipkin/pipkin_types.h"

#include "pipkin/core/core_settings.h"
#include "pipkin/pools/pool_scene_holder.h"
#include "pipkin/tween/behaviors/tween_behavior_kinds.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/tween.h"

void RegisterPipkinTypes() {
  engine::Register<Pipkin::CoreSettings>();
  engine::Register<Pipkin::PoolSceneHolder>();
  engine::Register<Pipkin::Tween>();
  engine::Register<Pipkin::CustomEasingFunction>();
  engine::Register<Pipkin::ScaleTweenBehavior>();
  engine::Register<Pipkin::RotateTweenBehavior>();
  engine::Register<Pipkin::AnchoredPositionTweenBehavior>();
  engine::Register<Pipkin::ColorTweenBehavior>();
  engine::Register<Pipkin::FadeTweenBehavior>();
}
