/*
 * Lets a line of dialogue choose its speaker by index from the flowchart's cast. Configuring the
 * line turns the index and the mood into the character and portrait that the base command works
 * with, then passes picture, position and animation to the dialog.
 */
#include "meta/dialogue/puddle_say_using_variables.h"

#include "engine/core/log.h"
#include "flowkit/flow/flowchart.h"
#include "flowkit/variables/character_collection.h"

void PuddleSay_UsingVariables::Describe(engine::Type<PuddleSay_UsingVariables>& type) {
  type.Base<GlimSay>()
      .Field("_characterIndex", &PuddleSay_UsingVariables::characterIndex_)
      .Field("_portraitSuffix", &PuddleSay_UsingVariables::portraitSuffix_)
      .Field("_objectSprite", &PuddleSay_UsingVariables::objectSprite_)
      .Field("_portraitDirection", &PuddleSay_UsingVariables::portraitDirection_);
}

std::string PuddleSay_UsingVariables::GetSummary() const {
  return CastMember() ? GlimSay::GetSummary()
                      : fmt::format("Error: No character at index {}", characterIndex_);
}

void PuddleSay_UsingVariables::ConfigureSayDialog() {
  // A missing speaker is logged, but the line still goes on, with no portrait and a still
  // animator.
  if (!CastMember()) engine::LogError("{}: {}", LogName(), GetSummary());
  const auto speaker = CastMember().As<PuddlewhiskCharacter>();
  character = speaker;
  portrait = speaker ? speaker->GetPortraitBySuffix(portraitSuffix_) : nullptr;

  const auto dialog = sayDialog.As<PuddleSayDialogue>();
  // Another kind of dialog has no picture, anchors or animator to set, so the base setup is
  // enough.
  if (!dialog) return GlimSay::ConfigureSayDialog();
  dialog->EnableObject(objectSprite_);
  dialog->SetPortraitPosition(portraitDirection_);
  GlimSay::ConfigureSayDialog();
  dialog->EnableDialogueAnimation(speaker ? speaker->DialogueAnimationKey : "");
}

engine::Ref<Flowkit::Character> PuddleSay_UsingVariables::CastMember() const {
  const auto cast = GetFlowchart().GetVariable<Flowkit::CharacterCollection>("characters");
  // In a cast of three, 0 to 2 name somebody, while -1 and 3 give null.
  if (!cast || characterIndex_ < 0 || characterIndex_ >= std::ssize(cast->GetAllValues())) return nullptr;
  return cast->GetAllValues()[characterIndex_];
}
