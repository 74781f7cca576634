#include "narrative/narrative_types.h"

#include "narrative/dialogue/characters/puddlewhisk_character.h"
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
#include "narrative/tutorial/basic_tutorial_block.h"
#include "narrative/tutorial/tutorial_commands.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "narrative/tutorial/tutorial_manager_controller.h"

void RegisterNarrativeTypes() {
  Flowkit::SayDialog::provider = &NarrativeAssets::GetSayDialogue;
  Flowkit::SayDialog::nameTranslator = &SubstituteText::TranslateName;
  static const SaveManagerLink kSaveLink;
  Flowkit::Variable::saveLink = &kSaveLink;

  using engine::Register;
  Register<GlimFlowchart>();
  Register<FlowchartEventHandler>();
  Register<SendFlowchartEvent>();
  Register<FlowchartAssetRecord>();
  Register<CharactersAssetRecord>();
  Register<SayDialogAssetRecord>();
  Register<GlimMenuAssetRecord>();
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
  Register<TutorialManager>();
  Register<TutorialManagerController>();
  Register<TutorialBlockBase>();
  Register<BasicTutorialBlock>();
  Register<SetTutorialBlockState>();
  Register<CallTutorialBlockFunction>();
}
