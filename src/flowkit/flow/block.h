#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/per_world.h"
#include "flowkit/flow/command.h"

namespace Flowkit {

/// A flowchart's list of commands, run one after the other. A command that throws ends the run.
class Block final : public engine::Object {
 public:
  /// The device's time when any block last started or returned to idle.
  static inline engine::PerWorld<engine::DateTime> lastBlockExcecution;
  // Its listeners go with their owners.
  static inline engine::Event<Block&> OnBlockEnd;

  const std::string& Name() const { return name_; }
  std::string LogName() const override;
  Flowchart& GetFlowchart() const { return *flowchart_; }
  const std::vector<std::unique_ptr<Command>>& Commands() const { return commands_; }

  bool IsExecuting() const { return executing_; }
  int ExecutionCount() const { return executionCount_; }

  /// Runs up to the first wait. `onComplete` is called when it is idle again, also after a `Stop`. False,
  /// with a warning, when it is executing already or its flowchart's object is not active.
  bool Execute(engine::Callback<> onComplete = {});
  /// It is idle when this returns, even if its own command is the caller.
  void Stop();

 private:
  friend class Command;
  friend class Flowchart;
  friend struct engine::Codec<Block>;

  void Bind(Flowchart& flowchart, const std::string& name);
  engine::Routine Run(int run);
  bool IsInRun(int run) const { return executing_ && executionCount_ == run; }
  void Enter(Command& command);
  void ReturnToIdle();

  std::vector<std::unique_ptr<Command>> commands_;
  Flowchart* flowchart_ = nullptr;
  std::string name_;

  bool executing_ = false;
  int executionCount_ = 0;
  engine::Ref<Command> activeCommand_;
  /// Where to go on, once the active command has said so.
  std::optional<int> next_;
  engine::Callback<> onComplete_;
};

}  // namespace Flowkit

/// In content a block is just its list of commands.
template <>
struct engine::Codec<Flowkit::Block> {
  static void Read(const Reader& in, Flowkit::Block& block);
  static void Write(const Writer& out, const Flowkit::Block& block);
  static void Copy(const Flowkit::Block& from, Flowkit::Block& to, const Remap& remap);
};
