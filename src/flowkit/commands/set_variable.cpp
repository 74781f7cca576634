#include "flowkit/commands/set_variable.h"

#include "engine/core/log.h"

namespace Flowkit {

void SetVariable::Describe(engine::Type<SetVariable>& type) {
  type.Base<Command>()
      .Field("variable", &SetVariable::variable)
      .Field("setOperator", &SetVariable::setOperator)
      .Field("data", &SetVariable::data);
}

std::string SetVariable::GetSummary() const {
  if (!GetFlowchart().GetVariable(variable)) return "Error: Variable not selected";
  return fmt::format("{} {} {}", variable, Symbol(setOperator), data.GetDescription());
}

void SetVariable::OnEnter() {
  if (const auto target = GetFlowchart().GetVariable(variable)) {
    target->SetAnyValue(Apply(target->GetAnyValue(), setOperator, data.Get(GetFlowchart())));
  } else {
    engine::LogError("{}: {}", LogName(), GetSummary());
  }
  Continue();
}

}  // namespace Flowkit
