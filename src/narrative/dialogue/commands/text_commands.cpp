/*
 * Runs commands that select a language, write to the log and hold a conversation. The last two
 * pass their authored text through `SubstituteText` with the command's own flowchart each time it
 * is asked for, so a summary and a run each use the values of that moment.
 */
#include "narrative/dialogue/commands/text_commands.h"

#include "narrative/dialogue/text/substitute_text.h"
#include "shell/localization/localization.h"

void GlimSetLanguage::Describe(engine::Type<GlimSetLanguage>& type) {
  type.Base<Command>().Field("_languageCode", &GlimSetLanguage::languageCode_);
}

void GlimSetLanguage::OnEnter() {
  Lexiwell::Localization::Instance()->SelectLanguage(languageCode_);
  Continue();
}

void GlimDebugLog::Describe(engine::Type<GlimDebugLog>& type) {
  type.Base<Command>()
      .Field("logType", &GlimDebugLog::logType)
      .Field("_logMessage", &GlimDebugLog::logMessage_);
}

std::string GlimDebugLog::GetSummary() const {
  // Info is shown as "Log" and the other levels by their enum name, so an info message Hello
  // gives: Log : "Hello".
  return fmt::format("{} : \"{}\"", logType == engine::LogLevel::Info ? "Log" : engine::EnumName(logType),
                     Message());
}

void GlimDebugLog::OnEnter() {
  engine::Log(logType, Message());
  Continue();
}

std::string GlimDebugLog::Message() const {
  return SubstituteText::SubstituteVariables(logMessage_, GetFlowchart());
}

void GlimConversation::Describe(engine::Type<GlimConversation>& type) {
  type.Base<Conversation>().Field("conversationsTexts", &GlimConversation::conversationsTexts);
}

std::string GlimConversation::Script() const {
  return SubstituteText::SubstituteVariables(conversationsTexts, GetFlowchart());
}
