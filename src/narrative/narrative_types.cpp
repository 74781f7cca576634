/*
 * Connects the narrative code to the layers under it in one call. First it fills three static
 * hooks of the flowchart layer, through which that layer finds a dialog, translates a name and
 * reaches the save. Then it hands the engine a list of types, one line for each, and no line
 * passes anything to the next. The one object that it makes itself is the link to the save, which
 * outlives the call.
 */
#include "narrative/narrative_types.h"

#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/activities/n_character_activity_data.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/actors/glim_actor_say.h"
#include "narrative/actors/n_actor_activity_controller.h"
#include "narrative/actors/n_actor_activity_data.h"
#include "narrative/actors/n_stage_controller.h"
#include "narrative/authoring/creation_infos.h"
#include "narrative/authoring/n_character.h"
#include "narrative/authoring/story_items.h"
#include "narrative/calendar/n_date_modifier.h"
#include "narrative/camera/camera_drag.h"
#include "narrative/dialogue/characters/puddlewhisk_character.h"
#include "narrative/dialogue/commands/ad_commands.h"
#include "narrative/dialogue/commands/analytics_commands.h"
#include "narrative/dialogue/commands/glim_stop_block_and_reset_active_dialog.h"
#include "narrative/dialogue/commands/text_commands.h"
#include "narrative/dialogue/flowcharts/flowchart_event_handler.h"
#include "narrative/dialogue/flowcharts/send_flowchart_event.h"
#include "narrative/dialogue/menu/glim_menu.h"
#include "narrative/dialogue/menu/glim_store_menu.h"
#include "narrative/dialogue/menu/menu_dialog_button.h"
#include "narrative/dialogue/menu/try_buy.h"
#include "narrative/dialogue/props/enable_disable_scene_object.h"
#include "narrative/dialogue/props/motor_event_summoner.h"
#include "narrative/dialogue/registry/asset_records.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "narrative/dialogue/say/glim_say.h"
#include "narrative/dialogue/text/substitute_text.h"
#include "narrative/dialogue/typewriter/glim_typewriter_player.h"
#include "narrative/dialogue/typewriter/glim_typewriter_say_dialog.h"
#include "narrative/dialogue/typewriter/glim_typewriter_writer.h"
#include "narrative/dialogue/variables/glim_save_persistet_data.h"
#include "narrative/dialogue/variables/glim_variable.h"
#include "narrative/dialogue/variables/save_manager_link.h"
#include "narrative/gates/activity_commands.h"
#include "narrative/outfits/actor_dress_data.h"
#include "narrative/outfits/actor_visual_configuration.h"
#include "narrative/outfits/character_visual_configuration_data.h"
#include "narrative/outfits/product_visual_configuration.h"
#include "narrative/scenes/n_game_manager.h"
#include "narrative/scenes/n_region_database.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/n_scene_object.h"
#include "narrative/scenes/scene_commands.h"
#include "narrative/tutorial/basic_tutorial_block.h"
#include "narrative/tutorial/tutorial_commands.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "narrative/tutorial/tutorial_manager_controller.h"

void RegisterNarrativeTypes() {
  // Only the address of the function is stored; no dialog is looked up at this point.
  Flowkit::SayDialog::provider = &NarrativeAssets::GetSayDialogue;
  // This hook is separate from the provider, so either can be replaced without touching the other.
  Flowkit::SayDialog::nameTranslator = &SubstituteText::TranslateName;
  // It keeps nothing, and reads the save of the world that runs.
  static const SaveManagerLink kSaveLink;
  // The hook holds a pointer, so the link has static storage: an ordinary local would be gone when
  // the function returns and leave the pointer dangling. A second call would store the same
  // address again.
  Flowkit::Variable::saveLink = &kSaveLink;

  using engine::Register;
  // The list is kept by hand and follows neither from the includes nor from the Describe methods.
  // Leaving a line out still compiles, so the compiler gives no reminder when a new type needs
  // one.
  Register<GlimFlowchart>();
  Register<FlowchartEventHandler>();
  Register<SendFlowchartEvent>();
  Register<FlowchartAssetRecord>();
  Register<CharactersAssetRecord>();
  Register<SayDialogAssetRecord>();
  Register<GlimMenuAssetRecord>();
  // Scene gates and outfit catalogues point at this type through `engine::Ref` fields, in
  // `vipCharacters` and `character`.
  Register<GlimCharacter>();
  Register<PuddlewhiskCharacter>();
  Register<GlimSay>();
  Register<GlimSayDialog>();
  Register<GlimMenuDialog>();
  Register<GlimMenu>();
  Register<GlimStoreMenu>();
  Register<TryBuy>();
  Register<MenuDialogButton>();
  Register<GlimVariable>();
  Register<GlimSavePersistetData>();
  Register<AdAvailability>();
  Register<PlayAdvert>();
  Register<SendMotorAnalitic>();
  Register<SendFirebaseAnalitics>();
  Register<SendAdjustAnalitics>();
  Register<GlimSetLanguage>();
  Register<GlimDebugLog>();
  Register<GlimConversation>();
  Register<GlimStopBlockAndResetActiveDialog>();
  Register<EnableDisableSceneObject>();
  Register<MotorEventSummoner>();
  Register<GlimTypewriterPlayer>();
  Register<GlimTypewriterSayDialog>();
  Register<GlimTypewriterWriter>();
  // The preset has a line, while NDateModifier has none: ActorDressDataEvent, for one, holds an
  // NDateModifier by value as a plain field.
  Register<NDateModifierPreset>();
  Register<NActivityDatabase>();
  Register<NRegionDatabase>();
  Register<NBasicSceneData>();
  Register<NBasicActivityData>();
  Register<NCharacterActivityData>();
  Register<NActorActivityData>();
  Register<NBackgroundActivityData>();
  Register<NSceneController>();
  Register<NSceneObject>();
  Register<NGenericSceneRootObject>();
  Register<NEditorSceneActivitiesController>();
  Register<NGameManager>();
  Register<NActivityController>();
  Register<NInteractionController>();
  Register<NActorActivityController>();
  Register<NBackgroundActivityController>();
  Register<NBackgroundSpawnPoint>();
  Register<NStageController>();
  Register<SetXPositionAspectRatioDependant>();
  Register<CameraDrag>();
  // The catalogue is an asset and so has a line. Its VisualConfigurationRelation entries have a
  // Describe too but no line, since they live by value inside the catalogue.
  Register<ActorVisualConfiguration>();
  // An outfit is an asset apart from the catalogue that lists it, loaded by its own path, so it is
  // registered in its own right. Its chunks and their extra objects are values within it and are
  // not listed.
  Register<CharacterVisualConfigurationData>();
  Register<ProductVisualConfiguration>();
  // This type and the next two form a chain: a collection refers to events, and an event to its
  // dress data. The links are references between separate assets, not nested values, so each of
  // the three has a line.
  Register<ActorDressData>();
  Register<ActorDressDataEvent>();
  Register<ActorDressDataCollection>();
  Register<NCharacter>();
  Register<NInventoryItem>();
  Register<NEconomyModifer>();
  Register<NSceneAssetCreationInfo>();
  Register<NActivityControllerAssetCreationInfo>();
  Register<GlimActorSay>();
  Register<CallActivity>();
  Register<ChangeToScene>();
  Register<CallWaitActivity>();
  Register<CheckActivityInScene>();
  Register<HideActivity>();
  Register<BlockCamera>();
  Register<GetActivityStartAppearDate>();
  Register<GetActivityEndAppearDate>();
  Register<SetActivityStartAppearDate>();
  Register<SetActivityEndAppearDate>();
  Register<ResetAppearDate>();
  Register<ResetOverwrittenWaitActivity>();
  Register<CheckIfExistActivity>();
  // The gates reach a tutorial step through the static `Step` of this class, as
  // NTutorialActivityMember does.
  Register<TutorialManager>();
  Register<TutorialManagerController>();
  Register<TutorialBlockBase>();
  Register<BasicTutorialBlock>();
  Register<SetTutorialBlockState>();
  Register<CallTutorialBlockFunction>();
}
