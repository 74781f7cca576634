#pragma once

#include "flowkit/variables/variable.h"

/// What a `FlowchartEventHandler` stands for. Holders listen to its event instead of implementing this.
struct IFlowchartEventHandler {
  virtual ~IFlowchartEventHandler() = default;
  virtual void OnEventReceived(const std::string& eventName) = 0;
};

/// The channel through which a flowchart sends named events to the code that holds it.
class FlowchartEventHandler final : public Flowkit::Variable {
 public:
  using ValueType = IFlowchartEventHandler;

  static constexpr std::string_view EVENT_RECEIVER_VARIABLE_KEY = "event_handler";

  FlowchartEventHandler() { key = EVENT_RECEIVER_VARIABLE_KEY; }

  /// A listener runs inside the sending command, and may destroy the flowchart.
  engine::Event<const std::string&> OnEventReceived;

  void SendEvent(const std::string& eventName) const { OnEventReceived.Invoke(eventName); }
};
