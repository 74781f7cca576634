/*
 * Plays a script as a routine that says one line, waits for the dialog to finish it, and takes the
 * next. Variables are filled in before the routine starts, then custom tags are expanded, and only
 * then is the text split, so a line break from either starts a new line. The current speaker lives
 * in the routine and passes from line to line.
 */
#include "flowkit/say/conversation.h"

#include "engine/core/strings.h"
#include "engine/scene/find.h"
#include "flowkit/flow/flowchart.h"
#include "flowkit/say/character.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/text/custom_tag.h"
#include "flowkit/variables/character_collection.h"

namespace Flowkit {

struct Conversation::Speaker {
  engine::Ref<Character> character;
  engine::Ref<engine::Sprite> portrait;
};

void Conversation::Describe(engine::Type<Conversation>& type) {
  type.Base<Command>()
      .Field("conversationText", &Conversation::conversationText)
      .Field("clearPrevious", &Conversation::clearPrevious)
      .Field("waitForInput", &Conversation::waitForInput)
      .Field("fadeWhenDone", &Conversation::fadeWhenDone);
}

void Conversation::OnEnter() { Converse(GetFlowchart().SubstituteVariables(conversationText)); }

// A line with only a speaker, such as "Miso Sad:", has no text left and is skipped, but it still
// sets the speaker for the lines below it. The command continues once, after the last line, even
// if nothing was said.
engine::Routine Conversation::DoConversation(std::string script) {
  Speaker speaker;
  const std::vector<std::string> lines = engine::Split(CustomTag::ExpandAll(std::move(script)), "\n");
  for (const std::string& line : lines) {
    const std::string text = TakeSpeaker(line, speaker);
    if (text.empty()) continue;
    auto said = SayLine(speaker, text);
    co_await said;
  }
  Continue();
}

// Speaker and text are taken by value because the routine outlives the call that made it. Without
// a dialog the line is skipped and the script goes on.
engine::Routine Conversation::SayLine(Speaker speaker, std::string text) {
  const auto dialog = SayDialog::For(speaker.character);
  if (!dialog) co_return;
  // Shared with the callback, which the dialog may still hold after this routine has been stopped;
  // a plain local would be gone by then.
  const auto done = std::make_shared<bool>(false);
  dialog->SetActive(true);
  dialog->SetCharacter(speaker.character);
  // Must follow SetCharacter, which clears the portrait.
  dialog->SetCharacterImage(speaker.portrait);
  dialog->Say({.text = std::move(text),
               .clearPrevious = clearPrevious,
               .waitForInput = waitForInput,
               .fadeWhenDone = fadeWhenDone,
               .onComplete = {this, [done] { *done = true; }}});
  while (!*done) co_await engine::NextFrame{};
}

// For "Miso Sad: Oh no." the words are Miso and Sad, and "Oh no." is returned. If no character is
// called Note, "Note: bring tea" stays whole and the speaker is unchanged. Since only the first
// word is looked up, a name with a space in it cannot be found.
std::string Conversation::TakeSpeaker(std::string_view line, Speaker& speaker) const {
  const auto colon = line.find(':');
  const auto words = engine::Split(line.substr(0, colon), " ", engine::EmptyPieces::Drop);
  const bool mayName = colon != line.npos && (words.size() == 1 || words.size() == 2);
  if (const auto named = mayName ? FindCharacter(words.front()) : nullptr) {
    // Replaces both parts, so a mood that matches no portrait shows none instead of keeping the
    // last one.
    speaker = {named, named->FindPortrait(words.size() == 2 ? words.back() : "")};
    line.remove_prefix(colon + 1);
  }
  return std::string(engine::Trim(line));
}

// The flowchart's own collections come first, so their characters win over others of the same name
// in the scene. The whole name must match, in any case.
engine::Ref<Character> Conversation::FindCharacter(std::string_view name) const {
  std::vector<engine::Ref<Character>> cast;
  for (const auto collection : GetFlowchart().GetObject().GetComponents<CharacterCollection>()) {
    std::ranges::copy(collection->GetAllValues(), std::back_inserter(cast));
  }
  std::ranges::copy(engine::FindComponents<Character>(), std::back_inserter(cast));
  for (const auto character : cast) {
    if (character && engine::EqualsIgnoreCase(character->nameText, name)) return character;
  }
  return nullptr;
}

}  // namespace Flowkit
