#pragma once

#include "flowkit/variables/variable_data.h"

namespace Flowkit {

class SetVariable : public Command {
 public:
  static void Describe(engine::Type<SetVariable>& type);

  std::string variable;
  SetOperator setOperator = SetOperator::Assign;
  AnyData data;

  std::string GetSummary() const override;

 protected:
  void OnEnter() override;
};

}  // namespace Flowkit
