/*
 * Pauses a block by giving the flowchart a continuation to call after a delay, which is read once,
 * on entry.
 */
#pragma once

#include "flowkit/variables/variable_data.h"

namespace Flowkit {

class Wait final : public Command {
 public:
  static void Describe(engine::Type<Wait>& type) { type.Base<Command>().Field("duration", &Wait::duration); }

  /// In game seconds.
  FloatData duration{{1}};

  std::string GetSummary() const override { return duration.GetDescription() + " seconds"; }

 private:
  // If the block is stopped and enters this command again, the call left from the earlier entry
  // does nothing, so it cannot cut the new wait short.
  void OnEnter() override { GetFlowchart().CallAfter(duration.Get(GetFlowchart()), Continuation()); }
};

}  // namespace Flowkit
