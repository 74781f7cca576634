#pragma once

#include <string>

#include "engine/core/log.h"
#include "flowkit/say/conversation.h"

class GlimSetLanguage final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<GlimSetLanguage>& type);

 private:
  void OnEnter() override;

  /// The language's number.
  int languageCode_ = 0;
};

/// Logs a text with the game's placeholders filled in.
class GlimDebugLog final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<GlimDebugLog>& type);

  engine::LogLevel logType = engine::LogLevel::Info;

  std::string GetSummary() const override;

 private:
  void OnEnter() override;
  std::string Message() const;

  std::string logMessage_;
};

/// A conversation whose script has the game's placeholders, and so can be translated.
class GlimConversation final : public Flowkit::Conversation {
 public:
  static void Describe(engine::Type<GlimConversation>& type);

  std::string conversationsTexts;

  std::string GetSummary() const override { return '"' + Script() + '"'; }

 private:
  void OnEnter() override { Converse(Script()); }
  std::string Script() const;
};
