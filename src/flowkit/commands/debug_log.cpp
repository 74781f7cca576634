/*
 * Writes a message to the engine's log at the chosen level, with its placeholders filled in first,
 * and goes on at once.
 */
#include "flowkit/commands/debug_log.h"

namespace Flowkit {

void DebugLog::Describe(engine::Type<DebugLog>& type) {
  type.Base<Command>().Field("logType", &DebugLog::logType).Field("logMessage", &DebugLog::logMessage);
}

void DebugLog::OnEnter() {
  engine::Log(logType, GetFlowchart().SubstituteVariables(logMessage.Get(GetFlowchart())));
  Continue();
}

}  // namespace Flowkit
