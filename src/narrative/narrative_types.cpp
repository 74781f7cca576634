#include "narrative/narrative_types.h"

#include "narrative/dialogue/characters/puddlewhisk_character.h"
#include "narrative/dialogue/flowcharts/flowchart_event_handler.h"
#include "narrative/dialogue/flowcharts/send_flowchart_event.h"
#include "narrative/dialogue/registry/asset_records.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "narrative/dialogue/say/glim_say.h"
#include "narrative/dialogue/text/substitute_text.h"
#include "narrative/dialogue/typewriter/glim_typewriter_player.h"
#include "narrative/dialogue/typewriter/glim_typewriter_say_dialog.h"
#include "narrative/dialogue/typewriter/glim_typewriter_writer.h"
#include "narrative/tutorial/basic_tutorial_block.h"
#include "narrative/tutorial/tutorial_commands.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "narrative/tutorial/tutorial_manager_controller.h"

void RegisterNarrativeTypes() {
  Flowkit::SayDialog::provider = &NarrativeAssets::GetSayDialogue;
  Flowkit::SayDialog::nameTranslator = &SubstituteText::TranslateName;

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
