/*
 * Hands the types of the meta layer to the engine in one flat list of calls, without keeping state
 * or returning a result. The names of fields and operations are not given here: classes such as
 * PauseUI and SettingsButton list them in their own static Describe. A new type therefore needs
 * its header among the includes and a line in the list, while a new field in a type that is
 * already listed needs a change in that type's Describe alone.
 */
#include "meta/meta_types.h"

#include "meta/ads/power_up_price_button.h"
#include "meta/ads/puddlewhisk_ad_controller.h"
#include "meta/camera/camera_controller.h"
#include "meta/camera/camera_drag_controller.h"
#include "meta/camera/camera_refs.h"
#include "meta/camera/camera_settings.h"
#include "meta/camera/main_camera_scaler.h"
#include "meta/camera/pinch_camera_zoom.h"
#include "meta/camera/view_anchors.h"
#include "meta/chapters/chapter_data.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/daily_reward/daily_claim_button.h"
#include "meta/daily_reward/daily_reward_container.h"
#include "meta/daily_reward/daily_reward_status.h"
#include "meta/daily_reward/daily_reward_ui.h"
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"
#include "meta/dialogue/puddle_say_using_variables.h"
#include "meta/dialogue/puddle_writing_listener.h"
#include "meta/dialogue/talking_portrait.h"
#include "meta/free_coins/coin_ad_button.h"
#include "meta/free_coins/free_coins_ad_controller.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/furniture/in_game_chapter_object.h"
#include "meta/furniture/room_resident.h"
#include "meta/furniture/world_chunk_object.h"
#include "meta/levels/level_configuration_controller.h"
#include "meta/levels/level_configuration_data.h"
#include "meta/levels/world_level_controller.h"
#include "meta/menus/coin_gain.h"
#include "meta/menus/credits_ui.h"
#include "meta/menus/language_ui.h"
#include "meta/menus/main_menu_ui.h"
#include "meta/menus/navigation_bar_controller.h"
#include "meta/menus/no_currency_ui.h"
#include "meta/menus/no_internet_ui.h"
#include "meta/menus/pause_ui.h"
#include "meta/menus/settings_button.h"
#include "meta/menus/settings_ui.h"
#include "meta/menus/smooth_auto_scroll.h"
#include "meta/missions/buy_furni_sub_mission.h"
#include "meta/missions/mision_manager.h"
#include "meta/notifications/notifications_data.h"
#include "meta/notifications/puddlewhisk_notifications_manager.h"
#include "meta/object_store/buy_object_button.h"
#include "meta/object_store/mission_card.h"
#include "meta/object_store/object_store_controller.h"
#include "meta/object_store/store_camera_guide.h"
#include "meta/piggy_bank/chapter_goal_controller.h"
#include "meta/piggy_bank/piggy_bank_ui.h"
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "meta/pop_up_tutorials/tutorial_event.h"
#include "meta/scenery/avatar_emotion_controller.h"
#include "meta/scenery/cat_animator_controller.h"
#include "meta/scenery/game_scenary.h"
#include "meta/scenery/kitchen_controller.h"
#include "meta/scenery/oven_controller.h"
#include "meta/scenery/ziri_animation_controller.h"
#include "meta/session/sesion_tracking.h"
#include "meta/store/pack_contents.h"
#include "meta/store/power_up_inventory_icon.h"
#include "meta/store/power_up_store_button.h"
#include "meta/store/power_up_store_ui.h"
#include "meta/store/store_package.h"
#include "meta/tutorials/furni_tutorial_controller.h"
#include "meta/tutorials/open_furni_store_tutorial_block.h"
#include "meta/tutorials/puddle_tutorial_controller.h"
#include "meta/tutorials/tutorial_input_blocker.h"
#include "meta/tutorials/ui_element_aligner.h"
#include "meta/tutorials/unmask_ui_controller.h"
#include "meta/welcome/first_tutorial_controller.h"

void RegisterMetaTypes() {
  using engine::Register;
  Register<ChapterGoalData>();
  Register<LevelConfigurationData>();
  Register<LevelConfigurationController>();
  Register<WorldControllerData>();
  Register<WorldLevelGoalData>();
  Register<WorldLevelController>();
  Register<CameraController>();
  Register<CameraDragController>();
  Register<PinchCameraZoom>();
  Register<CameraSequence>();
  Register<CameraSettingsS0>();
  Register<CameraRef>();
  Register<MainCameraRef>();
  Register<MenuCameraRef>();
  Register<MainCameraScaler>();
  Register<AnchorTransform>();
  Register<TranslateCameraPosition>();
  Register<ChapterData>();
  Register<ChaptersDatabase>();
  Register<ChaptersManager>();
  Register<PuddleSay_UsingVariables>();
  Register<PuddleSayDialogue>();
  Register<PuddleWritingListener>();
  Register<TalkingPortrait>();
  Register<ChapterObject>();
  Register<ChapterObjectsData>();
  Register<ChaptersObjectController>();
  Register<InGameObjectConfiguration>();
  Register<InGameChapterObject>();
  Register<RoomResident>();
  Register<WorldChunkObject>();
  // This base comes before BuyFurniSubMission, whose Describe names it in Base. Its header is not
  // included above by name: buy_furni_sub_mission.h brings it in, so dropping that include would
  // break this line too.
  Register<SubMisionData>();
  Register<BuyFurniSubMission>();
  // The mission data types likewise arrive through mision_manager.h, which includes
  // missions_data.h.
  Register<MissionsData>();
  Register<MissionsDatabase>();
  // Its Describe lists the mission database and the storyOnItsWay object, but not the player's
  // progress. That is loaded and saved through a persistent variable, so it does not belong among
  // the described fields.
  Register<MisionManager>();
  Register<ObjectStoreController>();
  Register<BuyObjectButton>();
  Register<MissionCard>();
  Register<StoreCameraGuide>();
  Register<FurniTutorialController>();
  Register<OpenFurniStore_TutorialBlock>();
  Register<PuddleTutorialController>();
  Register<UnmaskUIController>();
  Register<TutorialInputBlocker>();
  Register<TutorialUIBlocker>();
  Register<UIElementAligner>();
  Register<GameScenary>();
  Register<KitchenController>();
  Register<AvatarEmotionController>();
  Register<CatAnimatorController>();
  Register<ZiriAnimationData>();
  Register<ZiriAnimationController>();
  Register<OvenController>();
  Register<AlmostFullTutorialEvent>();
  Register<PowerUpTutorialEvent>();
  Register<UndoTutorialEvent>();
  Register<PopUpsTutorial>();
  Register<PopUpTutorialButton>();
  Register<ADSettings>();
  Register<PuddlewhiskADController>();
  Register<PowerUpPriceButton>();
  Register<ChapterGoalController>();
  Register<PiggyBankUI>();
  // Describes itself on top of ChoiceWindow, which is not in this list. It holds a list of
  // SettingsButton objects, as SettingsUI does.
  Register<PauseUI>();
  // One type serves music, effects and haptics. The described field "_SettingType" tells the
  // buttons apart, so a further switch needs a new enumerator and its cases, not a new line here.
  Register<SettingsButton>();
  Register<FirstTutorialController>();
  Register<MainMenuUI>();
  // The canvas, the tab objects and the frame are described, but the tab map is not, as OnCreate
  // builds it from those fields.
  Register<NavigationBarController>();
  Register<SettingsUI>();
  Register<LanguageUI>();
  Register<LanguageButton>();
  Register<CreditsUI>();
  // The list, the speed and the delay are described; the timer and the scrolling flag are left
  // out, because they start afresh with each component.
  Register<SmoothAutoScroll>();
  // Just the two click handlers are described as operations. Play and SwitchToNormalMode are steps
  // of OnClickPlay and have no name there.
  Register<NoCurrencyUI>();
  // This class adds no fields or operations to MenuWindow and declares no Describe of its own.
  Register<NoInternetUI>();
  Register<CoinGain>();
  Register<StorePackage>();
  Register<PowerUpStoreUI>();
  Register<PowerUpStoreButton>();
  Register<PowerUpInventoryIcon>();
  Register<PackContents>();
  Register<FreeCoinsData>();
  Register<FreeCoinsADController>();
  Register<CoinADButton>();
  Register<DailyRewardData>();
  Register<DailyRewardsManager>();
  Register<PuddlewhiskDailyRewardManager>();
  Register<ToolDailyRewardsManager>();
  Register<DailyRewardUI>();
  Register<DailyRewardContainer>();
  Register<DailyRewardTesterStates>();
  Register<DailyRewardStatus>();
  Register<DailyClaimButton>();
  Register<NotificationsData>();
  Register<PuddlewhiskNotificationsManager>();
  Register<SesionTracking>();
}
