/*
 * Looks up the flowchart's handler variable by its fixed key and raises the authored event name on
 * it. The summary and the run test for the same two problems in the same order, first the handler
 * and then the name, so an author sees the problem that a run would log.
 */
#include "narrative/dialogue/flowcharts/send_flowchart_event.h"

#include "engine/core/log.h"
#include "flowkit/flow/flowchart.h"
#include "narrative/dialogue/flowcharts/flowchart_event_handler.h"

void SendFlowchartEvent::Describe(engine::Type<SendFlowchartEvent>& type) {
  type.Base<Command>().Field("eventName", &SendFlowchartEvent::eventName);
}

std::string SendFlowchartEvent::GetSummary() const {
  if (!Handler()) return "Error: FlowchartEventHandler(event_handler) not found or not assigned.";
  return eventName.empty() ? "Error: Event name is not assigned." : "Send: " + eventName;
}

void SendFlowchartEvent::OnEnter() {
  if (const auto handler = Handler(); !handler) {
    engine::LogError("FlowchartEventHandler is not found or not assigned.");
  } else if (eventName.empty()) {
    engine::LogError("Event name is not assigned.");
  } else {
    handler->SendEvent(eventName);
  }
  Continue();
}

// The result is not kept between calls, so it follows the variables that the flowchart has now.
engine::Ref<FlowchartEventHandler> SendFlowchartEvent::Handler() const {
  return GetFlowchart().GetVariable<FlowchartEventHandler>(
      FlowchartEventHandler::EVENT_RECEIVER_VARIABLE_KEY);
}
