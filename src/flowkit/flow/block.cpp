/*
 * Runs a block's commands as a routine: it enters a command, waits until that has named the next
 * index, and goes on there until the index lies past the list. Execute starts a run, and Stop or
 * the end of the list returns the block to idle. Bind must come first, as it gives the block its
 * flowchart and the commands their places.
 */
#include "flowkit/flow/block.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"

namespace Flowkit {

std::string Block::LogName() const { return fmt::format("{}: block {}", flowchart_->LogName(), name_); }

bool Block::Execute(engine::Callback<> onComplete) {
  if (executing_ || !flowchart_->GetObject().ActiveInHierarchy()) {
    engine::LogWarning("{} cannot start: it is {}", LogName(),
                       executing_ ? "already executing" : "not active");
    return false;
  }
  executing_ = true;
  onComplete_ = std::move(onComplete);
  *lastBlockExcecution = engine::DateTime::Now();
  // Each run gets a new number: a routine left waiting from run 1 finds the count at 2 after a
  // restart and ends without touching the new run.
  flowchart_->StartRoutine(Run(++executionCount_));
  return true;
}

void Block::Stop() {
  if (!executing_) return;
  // A command that has already named the next index is done, so it is not told of the stop.
  if (activeCommand_ && !next_) activeCommand_->OnStopExecuting();
  ReturnToIdle();
}

void Block::Bind(Flowchart& flowchart, const std::string& name) {
  // Flowchart::FindBlock calls this on each lookup, so a bound block returns at once.
  if (flowchart_) return;
  flowchart_ = &flowchart;
  name_ = name;
  for (int index = 0; const auto& command : commands_) {
    command->block_ = this;
    command->index_ = index++;
  }
}

// A command may stop this block, start it afresh or destroy its flowchart, so each run knows its number.
engine::Routine Block::Run(int run) {
  // The step can read next_ because the wait below ends only when it is set or the run is over. A
  // command that continues at once is followed by the next in the same frame.
  for (int index = 0; index < std::ssize(commands_); index = *next_) {
    Enter(*commands_[index]);
    while (IsInRun(run) && !next_) co_await engine::NextFrame{};
    // Whatever ended the run has already returned the block to idle, so doing it here could end a
    // newer run.
    if (!IsInRun(run)) co_return;
  }
  ReturnToIdle();
}

void Block::Enter(Command& command) {
  activeCommand_ = command;
  next_.reset();
  // Raising the count makes continuations from earlier entries void.
  ++command.entries_;
  try {
    command.OnEnter();
  } catch (...) {
    engine::ReportException(command.Id());
    Stop();
  }
}

void Block::ReturnToIdle() {
  executing_ = false;
  activeCommand_ = nullptr;
  // The callback is taken out before anything is called, since a listener may execute this block
  // again and store a new one.
  const auto onComplete = std::exchange(onComplete_, {});
  OnBlockEnd.Invoke(*this);
  onComplete();
  *lastBlockExcecution = engine::DateTime::Now();
}

}  // namespace Flowkit

namespace engine {

using Flowkit::Block;
using CommandList = Codec<std::vector<std::unique_ptr<Flowkit::Command>>>;

void Codec<Block>::Read(const Reader& in, Block& block) {
  CommandList::Read(in, block.commands_);
  // Bind and Run dereference each entry, so a null one is reported while reading.
  if (std::ranges::count(block.commands_, std::unique_ptr<Flowkit::Command>()) > 0)
    in.Expected("commands only");
}

void Codec<Block>::Write(const Writer& out, const Block& block) { CommandList::Write(out, block.commands_); }

void Codec<Block>::Copy(const Block& from, Block& to, const Remap& remap) {
  CommandList::Copy(from.commands_, to.commands_, remap);
}

}  // namespace engine
