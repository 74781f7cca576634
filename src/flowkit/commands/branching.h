#pragma once

#include "flowkit/variables/variable_data.h"

namespace Flowkit {

/// Runs the commands up to its `Else` or `End` when it holds, and otherwise those after. Conditions nest.
class Condition : public Command {
 public:
  std::string GetSummary() const override;

 protected:
  virtual bool EvaluateCondition() = 0;
  void OnEnter() override;
};

/// Compares a variable.
class If : public Condition {
 public:
  static void Describe(engine::Type<If>& type);

  std::string variable;
  CompareOperator compareOperator = CompareOperator::Equals;
  AnyData data{{true}};

  std::string GetSummary() const override;

 protected:
  bool EvaluateCondition() override;
};

class Else final : public Command {
  void OnEnter() override;
};

class End final : public Command {};

}  // namespace Flowkit
