#pragma once

#include "flowkit/say/say.h"

/// The game's line of dialogue, in steps that a subclass can replace. A text that starts with "{-}" is a
/// choice of variants, each on a line that starts so.
class GlimSay : public Flowkit::Say {
 public:
  virtual void NewComponent(std::string text, engine::Ref<Flowkit::Character> speaker);

  std::string GetSummary() const override;

 protected:
  void OnEnter() override;

  /// False when the line has been said often enough.
  virtual bool ValidateShowAlways() { return IsDue(); }
  virtual void UpdateExecCount() { ++executionCount; }
  virtual void SetActiveSayDialog() { NameActiveDialog(); }
  virtual void SetLocalSayDialog();
  virtual void ConfigureSayDialog();
  virtual void DoSay() { DoDialogSay(ProcessedText()); }
  virtual std::string StoryTextMatch(std::string text);
  virtual std::string HandleTextTags(std::string text);
  virtual std::string HandleVariables(const std::string& text);
  virtual void DoDialogSay(std::string text) { SayIn(*sayDialog, std::move(text)); }

  // Both are set each time the command is entered.
  engine::Ref<Flowkit::SayDialog> sayDialog;
  engine::Ref<Flowkit::Flowchart> flowchart;

 private:
  std::string ProcessedText() { return HandleVariables(HandleTextTags(StoryTextMatch(storyText))); }
};
