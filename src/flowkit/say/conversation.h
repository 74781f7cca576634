#pragma once

#include <string>

#include "flowkit/flow/command.h"

namespace Flowkit {

class Character;

/// Says a small script, a line at a time: "Miso Sad: Oh no." The first word names a character of the
/// flowchart's collections or of the scene, and the optional second the end of a portrait's name. A line that
/// names nobody is the last speaker's.
class Conversation : public Command {
 public:
  static void Describe(engine::Type<Conversation>& type);

  std::string conversationText;
  bool clearPrevious = true;
  bool waitForInput = true;
  bool fadeWhenDone = true;

  std::string GetSummary() const override { return '"' + conversationText + '"'; }

 protected:
  void OnEnter() override;
  void OnStopExecuting() override { talk_.Stop(); }

  /// Says `script` as it stands, and then continues.
  void Converse(std::string script) { talk_ = StartRoutine(DoConversation(std::move(script))); }

 private:
  struct Speaker;

  engine::Routine DoConversation(std::string script);
  engine::Routine SayLine(Speaker speaker, std::string text);
  /// The line without its "Name mood:", which goes into `speaker`.
  std::string TakeSpeaker(std::string_view line, Speaker& speaker) const;
  engine::Ref<Character> FindCharacter(std::string_view name) const;

  engine::RoutineHandle talk_;
};

}  // namespace Flowkit
