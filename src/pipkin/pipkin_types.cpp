/*
 * Hands the library's types to the engine, one `engine::Register` call per type, in a single flat
 * function. The calls run from top to bottom with no condition between them, and nothing is kept
 * or returned here. Every type is named as a template argument, so its declaration has to reach
 * this point through the includes above. A type that is to be registered with the others needs
 * both its header there and its own line in the function.
 */
#include "pipkin/pipkin_types.h"

#include "pipkin/core/core_settings.h"
#include "pipkin/effects/floating_texts/floating_text_controller.h"
#include "pipkin/effects/floating_texts/floating_text_kinds.h"
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/pools/pool_scene_holder.h"
#include "pipkin/startup/core_modules.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/startup/loading_graphics.h"
#include "pipkin/template/ads/providers/ad_dummy_controller.h"
#include "pipkin/template/audio/audio_clips.h"
#include "pipkin/template/audio/music_source.h"
#include "pipkin/template/currencies/currency_ui_controller.h"
#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/template/currencies/ui_currency_button.h"
#include "pipkin/template/examples/ads_manager_example_script.h"
#include "pipkin/template/examples/iap_example_script.h"
#include "pipkin/template/feature_modules.h"
#include "pipkin/template/game/dock_behavior.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/haptics/haptic_handler.h"
#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_indicator.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/lives/ui_add_lives_panel.h"
#include "pipkin/template/map/map_behavior.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/template/monetization/monetization.h"
#include "pipkin/template/offers/paid_holders.h"
#include "pipkin/template/offers/rewards.h"
#include "pipkin/template/pages/ui_complete.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/template/pages/ui_game_over.h"
#include "pipkin/template/pages/ui_main_menu.h"
#include "pipkin/template/power_ups/pu_reward.h"
#include "pipkin/template/power_ups/pu_ui_behavior.h"
#include "pipkin/template/power_ups/pu_ui_purchase_panel.h"
#include "pipkin/template/settings/settings_toggles.h"
#include "pipkin/template/settings/ui_settings.h"
#include "pipkin/template/skins/skin_controller.h"
#include "pipkin/template/skins/skin_reward.h"
#include "pipkin/template/skins/sprite_skins.h"
#include "pipkin/template/store/timer_rewards_holder.h"
#include "pipkin/template/store/ui_store.h"
#include "pipkin/tween/behaviors/tween_behavior_kinds.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/overlay/overlay_panels.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "pipkin/ui/raycast_graphics.h"
#include "pipkin/ui/world_space_button.h"

// Defined in the global namespace, like its declaration, which is why each type is written with
// `Pipkin::`. No flag remembers an earlier call: a second one would run the whole list again.
void RegisterPipkinTypes() {
  engine::Register<Pipkin::CoreSettings>();
  // `Pool` and `PoolBase` have a `Describe` too but no line in this list; `Pool::Describe` names
  // its base itself, through `Base<PoolBase>()`.
  engine::Register<Pipkin::PoolSceneHolder>();
  engine::Register<Pipkin::Tween>();
  engine::Register<Pipkin::CustomEasingFunction>();
  engine::Register<Pipkin::ScaleTweenBehavior>();
  engine::Register<Pipkin::RotateTweenBehavior>();
  engine::Register<Pipkin::AnchoredPositionTweenBehavior>();
  engine::Register<Pipkin::ColorTweenBehavior>();
  engine::Register<Pipkin::FadeTweenBehavior>();
  engine::Register<Pipkin::Initializer>();
  // The general `InitModule` stands ahead of the entries whose names build on it, such as
  // `TweenInitModule` and `AudioInitModule`. Those are not all in one run: some follow here,
  // others come with the audio, currency and monetization entries.
  engine::Register<Pipkin::InitModule>();
  engine::Register<Pipkin::ProjectInitSettings>();
  engine::Register<Pipkin::TweenInitModule>();
  engine::Register<Pipkin::SaveInitModule>();
  engine::Register<Pipkin::InitializerInitModule>();
  engine::Register<Pipkin::ManualActivationInitModule>();
  engine::Register<Pipkin::ScreenSettings>();
  engine::Register<Pipkin::LoadingGraphics>();
  // Its `Describe` exposes one field, `particles`, the list that `ParticlesController::Init` later
  // walks to fill the registry.
  engine::Register<Pipkin::ParticlesController>();
  engine::Register<Pipkin::FloatingTextController>();
  // Listed before the more specific floating text entries, the same general-first order as with
  // `InitModule`.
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
  engine::Register<Pipkin::AudioInitModule>();
  engine::Register<Pipkin::CurrencyInitModule>();
  engine::Register<Pipkin::HapticInitModule>();
  engine::Register<Pipkin::LivesSystemInitModule>();
  engine::Register<Pipkin::MusicSource>();
  engine::Register<Pipkin::HapticTestController>();
  engine::Register<Pipkin::CurrencyUIController>();
  engine::Register<Pipkin::CurrencyUI>();
  engine::Register<Pipkin::CurrencyUIPanelSimple>();
  engine::Register<Pipkin::CurrencyDatabase>();
  engine::Register<Pipkin::UICurrencyButton>();
  engine::Register<Pipkin::GameController>();
  engine::Register<Pipkin::LevelController>();
  engine::Register<Pipkin::DockBehavior>();
  // No include above bears this type's name, so its declaration arrives through another of the
  // headers. Before removing an include that seems to serve no entry, check which types it brings
  // in: the line that names a lost one would no longer compile.
  engine::Register<Pipkin::PUController>();
  engine::Register<Pipkin::PUUIController>();
  engine::Register<Pipkin::PUUIBehavior>();
  engine::Register<Pipkin::PUCustomUIBehavior>();
  engine::Register<Pipkin::PUUIPurchasePanel>();
  engine::Register<Pipkin::PUReward>();
  engine::Register<Pipkin::UIMainMenu>();
  engine::Register<Pipkin::UIGame>();
  engine::Register<Pipkin::UILevelNumberText>();
  engine::Register<Pipkin::UILevelQuitPopUp>();
  engine::Register<Pipkin::UIComplete>();
  engine::Register<Pipkin::UIGameOver>();
  engine::Register<Pipkin::UINoAdsPopUp>();
  engine::Register<Pipkin::LivesData>();
  engine::Register<Pipkin::LivesManager>();
  // An entry of its own beside `LivesManager`, not in place of it: taking out one line leaves the
  // other registered. The two map behaviours further down are listed the same way.
  engine::Register<Pipkin::VantorCustom_LivesManager>();
  engine::Register<Pipkin::LivesIndicator>();
  engine::Register<Pipkin::AddLivesPanel>();
  engine::Register<Pipkin::UIAddLivesPanel>();
  // The general holder comes first, then the ads, currency and purchase ones. `TimerRewardsHolder`
  // is listed apart from them, after `UIStore`.
  engine::Register<Pipkin::RewardsHolder>();
  engine::Register<Pipkin::AdsRewardsHolder>();
  engine::Register<Pipkin::CurrencyRewardsHolder>();
  engine::Register<Pipkin::IAPRewardsHolder>();
  engine::Register<Pipkin::CurrencyReward>();
  engine::Register<Pipkin::NoAdsReward>();
  engine::Register<Pipkin::LivesReward>();
  engine::Register<Pipkin::LivesInfiniteModeReward>();
  engine::Register<Pipkin::MonetizationInitModule>();
  engine::Register<Pipkin::MonetizationSettings>();
  engine::Register<Pipkin::AdsSettings>();
  engine::Register<Pipkin::AdDummyController>();
  engine::Register<Pipkin::IAPSettings>();
  engine::Register<Pipkin::IAPButton>();
  engine::Register<Pipkin::AdsManagerExampleScript>();
  engine::Register<Pipkin::IAPExampleScript>();
  engine::Register<Pipkin::ItemPanelScript>();
  engine::Register<Pipkin::UISettings>();
  engine::Register<Pipkin::SettingsPanelButton>();
  engine::Register<Pipkin::SettingsElementsGroup>();
  engine::Register<Pipkin::SettingsLinkButton>();
  engine::Register<Pipkin::SettingsPrivacyButton>();
  engine::Register<Pipkin::SettingsTermsButton>();
  engine::Register<Pipkin::SettingsRestoreButton>();
  engine::Register<Pipkin::SettingsSoundToggleButton>();
  engine::Register<Pipkin::SettingsHapticToggleButton>();
  engine::Register<Pipkin::MapData>();
  engine::Register<Pipkin::MapBehavior>();
  engine::Register<Pipkin::VantorCustom_MapBehavior>();
  engine::Register<Pipkin::MapChunkBehavior>();
  engine::Register<Pipkin::MapLevelBehavior>();
  engine::Register<Pipkin::UIStore>();
  engine::Register<Pipkin::TimerRewardsHolder>();
  engine::Register<Pipkin::SkinController>();
  // The abstract database has its own line ahead of `SpriteSkinDatabase`, so both names are passed
  // to the engine.
  engine::Register<Pipkin::AbstractSkinDatabase>();
  engine::Register<Pipkin::SpriteSkinDatabase>();
  engine::Register<Pipkin::SelectedSkinImage>();
  engine::Register<Pipkin::SkinReward>();
}
