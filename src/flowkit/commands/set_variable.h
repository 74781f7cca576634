#pragma once

#include "flowkit/variables/variable_data.h"

namespace Flowkit {

class SetVariable : public Command {
 public:
  static void Describe(engine::Type<SetVariable>& type);

  std::string variable;
  SetOperator setOperator = SetOperator::Assign;
  AnyData data;

  // For a date variable, the first of these that is set takes the place of the constant.
  bool MinimumDate = false;
  bool MaxDate = false;
  bool DateNow = false;
  bool Today = false;
  /// For the authors' tools.
  engine::TimeSpan TimeSpan;

  std::string GetSummary() const override;

 protected:
  void OnEnter() override;

 private:
  /// `data`, with a date's constant as its code or its ticks.
  AnyData Operand() const;
};

}  // namespace Flowkit
