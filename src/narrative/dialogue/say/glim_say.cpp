/*
 * Runs one line of dialogue as a flowchart command. `OnEnter` checks that the line is due, counts
 * it, finds a dialog for the speaker, and then configures that dialog and speaks. The text goes
 * through variant choice, then tags, then variables, so a tag may bring in a placeholder, but a
 * variable cannot bring in a choice of variants.
 */
#include "narrative/dialogue/say/glim_say.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "flowkit/flow/flowchart.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/text/custom_tag.h"
#include "narrative/dialogue/say/dialog_pacing_configurator.h"
#include "narrative/dialogue/text/substitute_text.h"

namespace {

constexpr std::string_view kVariantMark = "{-}";

}  // namespace

void GlimSay::NewComponent(std::string text, engine::Ref<Flowkit::Character> speaker) {
  storyText = std::move(text);
  character = speaker;
}

std::string GlimSay::GetSummary() const {
  if (storyText.starts_with(kVariantMark)) return SummaryPrefix() + " Random say";
  return fmt::format("{}\"{}\"", SummaryPrefix(),
                     SubstituteText::SubstituteVariables(storyText, GetFlowchart()));
}

void GlimSay::OnEnter() {
  // A line that is not due is passed over uncounted; one that finds no dialog further down has
  // been counted.
  if (!ValidateShowAlways()) return Continue();
  UpdateExecCount();
  SetActiveSayDialog();
  SetLocalSayDialog();
  if (!sayDialog) return Continue();
  flowchart = GetFlowchart();
  ConfigureSayDialog();
  DoSay();
}

void GlimSay::SetLocalSayDialog() { sayDialog = Flowkit::SayDialog::For(character); }

void GlimSay::ConfigureSayDialog() {
  ShowSpeaker(*sayDialog);
  if (const auto pacing = sayDialog->GetComponent<DialogPacingConfigurator>())
    pacing->ConfigurePacing(ProcessedText());
}

std::string GlimSay::StoryTextMatch(std::string text) {
  if (!text.starts_with(kVariantMark)) return text;
  // "{-}Hi\n{-}Bye" loses its first mark and splits into "Hi" and "Bye". A mark in the middle of a
  // line separates nothing.
  const auto variants = engine::Split(text.substr(kVariantMark.size()), fmt::format("\n{}", kVariantMark));
  return variants[engine::Random::Range(0, static_cast<int>(variants.size()))] + "\n";
}

std::string GlimSay::HandleTextTags(std::string text) {
  return Flowkit::CustomTag::ExpandAll(std::move(text));
}

std::string GlimSay::HandleVariables(const std::string& text) {
  return SubstituteText::SubstituteVariables(text, GetFlowchart());
}
