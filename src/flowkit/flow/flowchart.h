#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "flowkit/flow/block.h"
#include "flowkit/text/string_substituter.h"
#include "flowkit/variables/variable.h"

namespace Flowkit {

/// Named blocks of commands, of which any number may run at once (docs/dialogue.md). Its variables are the
/// `Variable` components of its object. Disabling it stops its blocks.
class Flowchart : public engine::Component, public ISubstitutionHandler {
 public:
  static void Describe(engine::Type<Flowchart>& type);

  /// The flowchart that lists this one as a child.
  engine::Ref<Flowchart> parentFlowchart;

  std::vector<engine::Ref<Block>> Blocks();
  engine::Ref<Block> FindBlock(std::string_view blockName);
  bool HasBlock(std::string_view blockName) const { return blocks_.contains(blockName); }
  bool HasExecutingBlocks();

  /// Runs the block up to its first wait. False, with a line in the log, when it could not be started.
  bool ExecuteBlock(std::string_view blockName, engine::Callback<> onComplete = {});
  virtual void StopAllBlocks();

  std::vector<engine::Ref<Variable>> Variables() const { return GetObject().GetComponents<Variable>(); }

  /// The first variable of that type and key, or none.
  template <class T = Variable>
  engine::Ref<T> GetVariable(std::string_view key) const {
    for (const auto variable : GetObject().GetComponents<T>()) {
      if (variable->AnswersTo(key)) return variable;
    }
    return nullptr;
  }

  /// Throws `std::out_of_range` when there is none.
  Variable& RequireVariable(std::string_view key) const;
  // These throw likewise.
  engine::DateTime GetDateTimeVariable(std::string_view key) const {
    return ValueAs<engine::DateTime>(RequireVariable(key).GetAnyValue());
  }
  void SetDateTimeVariable(std::string_view key, engine::DateTime date) const {
    RequireVariable(key).SetAnyValue(date);
  }

  /// Fills in "{$key}": first from its own private variables, then as `StringSubstituter` does.
  std::string SubstituteVariables(std::string text) const;
  /// Offers its variables that are not private to every text.
  bool SubstituteStrings(std::string& text) const override;

 protected:
  void OnDisable() override;

 private:
  engine::OrderedMap<std::string, Block> blocks_;
};

}  // namespace Flowkit
