/*
 * Declares the command by which a flowchart notifies the code that holds it, passing nothing but a
 * name.
 */
#pragma once

#include "flowkit/flow/command.h"

class FlowchartEventHandler;

/// Sends an event through the flowchart's `FlowchartEventHandler`.
class SendFlowchartEvent final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<SendFlowchartEvent>& type);

  std::string eventName;

  std::string GetSummary() const override;

 private:
  void OnEnter() override;
  engine::Ref<FlowchartEventHandler> Handler() const;
};
