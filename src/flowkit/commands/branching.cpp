/*
 * Implements branches as jumps within a block's flat list of commands. EndOfBranch scans forward
 * from a command to the Else or End that matches it. A condition that fails and an Else that is
 * reached both go on just past that index, while a condition that holds goes on to the next
 * command.
 */
#include "flowkit/commands/branching.h"

#include <fmt/format.h>

namespace Flowkit {
namespace {

template <class Kind>
bool Is(const Command& command) {
  return dynamic_cast<const Kind*>(&command) != nullptr;
}

/// The index of the `Else` or `End` that closes the branch which `opener` starts; without one, the block's
/// length.
int EndOfBranch(const Command& opener) {
  const auto& commands = opener.ParentBlock().Commands();
  int index = opener.CommandIndex() + 1;
  // For If, If, End, Else, End at 0 to 4, a scan from 0 is at depth 1 after index 1, back at 0
  // after index 2, and stops at the Else, 3.
  for (int depth = 0; index < std::ssize(commands); ++index) {
    const Command& command = *commands[index];
    // The test comes before the count, so an End at depth 1 closes the inner condition and an Else
    // there is passed over.
    if (depth == 0 && (Is<Else>(command) || Is<End>(command))) break;
    depth += Is<Condition>(command) - Is<End>(command);
  }
  return index;
}

}  // namespace

std::string Condition::GetSummary() const {
  return EndOfBranch(*this) < std::ssize(ParentBlock().Commands()) ? "" : "Error: No End follows";
}

// Without an End the target is the length plus one, which still ends the block, as Block::Run
// loops only below the length.
void Condition::OnEnter() { EvaluateCondition() ? Continue() : ContinueAt(EndOfBranch(*this) + 1); }

void If::Describe(engine::Type<If>& type) {
  type.Base<Condition>()
      .Field("variable", &If::variable)
      .Field("compareOperator", &If::compareOperator)
      .Field("data", &If::data);
}

std::string If::GetSummary() const {
  if (!GetFlowchart().GetVariable(variable)) return "Error: Variable not selected";
  if (std::string error = Condition::GetSummary(); !error.empty()) return error;
  return fmt::format("{} {} {}", variable, Symbol(compareOperator), data.GetDescription());
}

bool If::EvaluateCondition() {
  const Flowchart& flowchart = GetFlowchart();
  // A missing variable throws; Block::Enter then reports it and stops the block.
  return Compare(flowchart.RequireVariable(variable).GetAnyValue(), compareOperator, data.Get(flowchart));
}

// Reached by running through the part that held, since a failed condition lands behind the Else.
void Else::OnEnter() { ContinueAt(EndOfBranch(*this) + 1); }

}  // namespace Flowkit
