#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "engine/types/type.h"

namespace Flowkit {

class Block;
class Flowchart;

/// One step of a block. It does its work in `OnEnter` and calls `Continue`, at once or later.
class Command : public engine::Object {
 public:
  static void Describe(engine::Type<Command>&) {}

  Block& ParentBlock() const { return *block_; }
  Flowchart& GetFlowchart() const;
  int CommandIndex() const { return index_; }
  /// Its number among all the commands of its flowchart, from 0.
  int ItemId() const;
  std::string LogName() const override;

  /// One line for an author. It starts with "Error" when the command is set up wrongly.
  virtual std::string GetSummary() const { return {}; }

 protected:
  virtual void OnEnter() { Continue(); }
  /// The block was stopped while it was waiting for this command.
  virtual void OnStopExecuting() {}

  /// Only marks: the next command starts once this one has returned. It is ignored unless the block is
  /// waiting for this command.
  void Continue() { ContinueAt(index_ + 1); }
  void ContinueAt(int commandIndex);
  /// `Continue`, for whatever finishes later. It counts only until the command is entered again.
  engine::Callback<> Continuation();

  /// The routine goes on when the block does, and ends with the flowchart's object.
  engine::RoutineHandle StartRoutine(engine::Routine routine);

 private:
  friend class Block;

  Block* block_ = nullptr;
  int index_ = 0;
  int entries_ = 0;
};

}  // namespace Flowkit
