/*
 * Links a command to its block and flowchart: it passes on the next index, makes continuations for
 * later and starts routines on the flowchart.
 */
#include "flowkit/flow/command.h"

#include <fmt/format.h>

#include "flowkit/flow/flowchart.h"

namespace Flowkit {

Flowchart& Command::GetFlowchart() const { return block_->GetFlowchart(); }

int Command::ItemId() const {
  // If the first block has 3 commands, index 1 of the second block gives 1 + 3 = 4.
  int id = index_;
  for (const auto block : GetFlowchart().Blocks()) {
    if (block == block_) break;
    id += static_cast<int>(block->Commands().size());
  }
  return id;
}

std::string Command::LogName() const { return fmt::format("{}, command {}", block_->LogName(), index_ + 1); }

void Command::ContinueAt(int commandIndex) {
  // The first index named in an entry stands; a second call changes nothing.
  if (block_->activeCommand_ == this && !block_->next_) block_->next_ = commandIndex;
}

engine::Callback<> Command::Continuation() {
  // The count is copied now, so a call made for entry 1 is ignored once entries_ is 2.
  return {this, [this, entry = entries_] {
            if (entry == entries_) Continue();
          }};
}

engine::RoutineHandle Command::StartRoutine(engine::Routine routine) {
  return GetFlowchart().StartRoutine(std::move(routine));
}

}  // namespace Flowkit
