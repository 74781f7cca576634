#include "pipkin/pipkin_types.h"

#include "pipkin/core/core_settings.h"
#include "pipkin/effects/floating_texts/floating_text_controller.h"
#include "pipkin/effects/floating_texts/floating_text_kinds.h"
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/pools/pool_scene_holder.h"
#include "pipkin/startup/core_modules.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/startup/loading_graphics.h"
#include "pipkin/template/audio/audio_clips.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/tween/behaviors/tween_behavior_kinds.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/overlay/overlay_panels.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "pipkin/ui/raycast_graphics.h"
#include "pipkin/ui/world_space_button.h"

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
  engine::Register<Pipkin::Initializer>();
  engine::Register<Pipkin::InitModule>();
  engine::Register<Pipkin::ProjectInitSettings>();
  engine::Register<Pipkin::TweenInitModule>();
  engine::Register<Pipkin::SaveInitModule>();
  engine::Register<Pipkin::InitializerInitModule>();
  engine::Register<Pipkin::ManualActivationInitModule>();
  engine::Register<Pipkin::ScreenSettings>();
  engine::Register<Pipkin::LoadingGraphics>();
  engine::Register<Pipkin::ParticlesController>();
  engine::Register<Pipkin::FloatingTextController>();
  engine::Register<Pipkin::FloatingTextBaseBehavior>();
  engine::Register<Pipkin::FloatingTextBehavior>();
  engine::Register<Pipkin::FloatingTextHitBehavior>();
  engine::Register<Pipkin::FollowingTextBehavior>();
  engine::Register<Pipkin::FloatingTextUpgradesBehavior>();
  engine::Register<Pipkin::UIController>();
  engine::Register<Pipkin::FadeOverlayPanel>();
  engine::Register<Pipkin::SwapOverlayPanel>();
  engine::Register<Pipkin::RaycastGraphics>();
  engine::Register<Pipkin::WorldSpaceButton>();
  engine::Register<Pipkin::SystemMessage>();
  engine::Register<Pipkin::AudioClips>();
}
