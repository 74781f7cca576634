/*
 * Declares a command that logs a message; its summary shows the message's description in quotes,
 * without filling in placeholders for the author.
 */
#pragma once

#include "engine/core/log.h"
#include "flowkit/variables/variable_data.h"

namespace Flowkit {

class DebugLog : public Command {
 public:
  static void Describe(engine::Type<DebugLog>& type);

  engine::LogLevel logType = engine::LogLevel::Info;
  StringData logMessage;

  std::string GetSummary() const override { return '"' + logMessage.GetDescription() + '"'; }

 protected:
  void OnEnter() override;
};

}  // namespace Flowkit
