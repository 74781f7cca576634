#pragma once

#include "engine/scene/call_list.h"
#include "flowkit/flow/command.h"

namespace Flowkit {

/// Calls operations of components, as a button does.
class Invoke final : public Command {
 public:
  static void Describe(engine::Type<Invoke>& type) { type.Base<Command>().Field("call", &Invoke::call); }

  engine::CallList<> call;

  std::string GetSummary() const override { return call.HasAuthoredCalls() ? "" : "Error: Nothing to call"; }

 private:
  void OnEnter() override {
    call.Invoke();
    Continue();
  }
};

}  // namespace Flowkit
