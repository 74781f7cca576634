#pragma once

#include <string>
#include <vector>

#include "flowkit/flow/command.h"

namespace Flowkit {
class Character;
}

/// Stops a block, and cuts off the line in the dialog that `character` speaks in.
class GlimStopBlockAndResetActiveDialog final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<GlimStopBlockAndResetActiveDialog>& type);

  /// None is the command's own.
  engine::Ref<Flowkit::Flowchart> flowchart;
  std::string blockName;
  engine::Ref<Flowkit::Character> character;
  /// For the authors' tools.
  std::vector<std::string> characterNames;

  std::string GetSummary() const override { return blockName; }

 private:
  void OnEnter() override;
};
