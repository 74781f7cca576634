/*
 * Holds the named blocks and gives their commands access to variables. Blocks are handed out
 * through FindBlock, which binds them, and starting or stopping is then left to the block itself.
 * Placeholders are filled in two stages: SubstituteVariables takes the private variables and then
 * calls the general substituter, for which SubstituteStrings offers the rest.
 */
#include "flowkit/flow/flowchart.h"

#include "engine/prelude.h"

namespace Flowkit {

void Flowchart::Describe(engine::Type<Flowchart>& type) {
  // The plus sign before the lambda turns it into a plain function pointer. The wrapper leaves out
  // the completion callback and drops the result.
  type.Field("blocks", &Flowchart::blocks_)
      .Field("parentFlowchart", &Flowchart::parentFlowchart)
      .Operation(
          "ExecuteBlock", +[](Flowchart& self, const std::string& name) { self.ExecuteBlock(name); })
      .Operation("StopAllBlocks", &Flowchart::StopAllBlocks);
}

std::vector<engine::Ref<Block>> Flowchart::Blocks() {
  std::vector<engine::Ref<Block>> blocks;
  for (const auto& [name, block] : blocks_) blocks.push_back(FindBlock(name));
  return blocks;
}

// Blocks are bound here, the only way to them, since templates and inactive copies have no create step.
engine::Ref<Block> Flowchart::FindBlock(std::string_view blockName) {
  const auto found = blocks_.find(blockName);
  if (found == blocks_.end()) return nullptr;
  // The map's key becomes the block's name, so content does not store it twice.
  found->second.Bind(*this, found->first);
  return found->second;
}

bool Flowchart::HasExecutingBlocks() { return std::ranges::any_of(Blocks(), &Block::IsExecuting); }

// When this returns false, onComplete has not been kept and is not called.
bool Flowchart::ExecuteBlock(std::string_view blockName, engine::Callback<> onComplete) {
  if (const auto block = FindBlock(blockName)) return block->Execute(std::move(onComplete));
  engine::LogError("{}: there is no block \"{}\"", LogName(), blockName);
  return false;
}

void Flowchart::StopAllBlocks() {
  // An idle block ignores Stop, so there is no need to pick out the executing ones.
  for (const auto block : Blocks()) block->Stop();
}

Variable& Flowchart::RequireVariable(std::string_view key) const {
  if (const auto variable = GetVariable(key)) return *variable;
  throw std::out_of_range(fmt::format("there is no variable \"{}\"", key));
}

std::string Flowchart::SubstituteVariables(std::string text) const {
  for (const auto variable : Variables()) {
    // Private variables go first, so within this flowchart they win over shared ones with the same
    // key.
    if (variable->scope == VariableScope::Private) FillPlaceholder(text, variable->key, variable->ToString());
  }
  StringSubstituter().SubstituteStrings(text);
  return text;
}

bool Flowchart::SubstituteStrings(std::string& text) const {
  bool changed = false;
  for (const auto variable : Variables()) {
    // The compound assignment does not short-circuit: the remaining variables are still filled in
    // after one has matched.
    if (variable->scope != VariableScope::Private)
      changed |= FillPlaceholder(text, variable->key, variable->ToString());
  }
  return changed;
}

// The qualified name fixes the call to this class's version, so an override of StopAllBlocks does
// not run on disabling.
void Flowchart::OnDisable() { Flowchart::StopAllBlocks(); }

}  // namespace Flowkit
