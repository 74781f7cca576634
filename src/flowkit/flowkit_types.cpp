/*
 * Registers Flowkit's types with the engine in one function: the flowchart and its variables, the
 * commands a block can hold, and the types for dialogue, menus and text. As with the UI's list, a
 * type is registered here only by its own line.
 */
#include "flowkit/flowkit_types.h"

#include "flowkit/commands/branching.h"
#include "flowkit/commands/debug_log.h"
#include "flowkit/commands/invoke.h"
#include "flowkit/commands/set_variable.h"
#include "flowkit/commands/wait.h"
#include "flowkit/menu/menu.h"
#include "flowkit/menu/menu_dialog.h"
#include "flowkit/say/character.h"
#include "flowkit/say/conversation.h"
#include "flowkit/say/say.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/text/custom_tag.h"
#include "flowkit/text/string_table.h"
#include "flowkit/variables/character_collection.h"
#include "flowkit/writer/dialog_input.h"
#include "flowkit/writer/typewriter_player.h"
#include "flowkit/writer/writer_audio.h"

namespace Flowkit {

void RegisterFlowkitTypes() {
  using engine::Register;
  Register<Flowchart>();
  Register<BooleanVariable>();
  Register<IntegerVariable>();
  Register<FloatVariable>();
  Register<StringVariable>();
  Register<DateTimeVariable>();
  Register<CharacterCollection>();
  Register<Say>();
  Register<Conversation>();
  Register<Menu>();
  // Its base, Condition, has no line, since a class with a pure virtual method cannot be created.
  Register<If>();
  Register<Else>();
  // Content that uses If needs this type as well: without an End behind it, a condition's summary
  // is an error.
  Register<End>();
  Register<SetVariable>();
  Register<Wait>();
  Register<DebugLog>();
  Register<Invoke>();
  Register<Character>();
  Register<SayDialog>();
  Register<MenuDialog>();
  Register<Writer>();
  Register<WriterAudio>();
  Register<DialogInput>();
  Register<TypewriterPlayer>();
  Register<CustomTag>();
  Register<StringTable>();
}

}  // namespace Flowkit
