/*
 * Changes a variable of the flowchart by applying an operator to its present value and an operand.
 * Operand prepares the right-hand side for both the summary and the run: it returns the data as it
 * stands, except for a date variable, whose constant it replaces with a date text.
 */
#include "flowkit/commands/set_variable.h"

#include "engine/core/log.h"

namespace Flowkit {

void SetVariable::Describe(engine::Type<SetVariable>& type) {
  type.Base<Command>()
      .Field("variable", &SetVariable::variable)
      .Field("setOperator", &SetVariable::setOperator)
      .Field("data", &SetVariable::data)
      .Field("MinimumDate", &SetVariable::MinimumDate)
      .Field("MaxDate", &SetVariable::MaxDate)
      .Field("DateNow", &SetVariable::DateNow)
      .Field("Today", &SetVariable::Today)
      .Field("TimeSpan", &SetVariable::TimeSpan);
  // Older flowcharts name the data after its type.
  for (const char* older : {"booleanData", "integerData", "floatData", "stringData", "dateTimeData"})
    type.Field(older, &SetVariable::data);
}

std::string SetVariable::GetSummary() const {
  const auto target = GetFlowchart().GetVariable(variable);
  if (!target) return "Error: Variable not selected";
  return fmt::format("{} {} {}", target->Key(), Symbol(setOperator), Operand().GetDescription());
}

AnyData SetVariable::Operand() const {
  if (!GetFlowchart().GetVariable<DateTimeVariable>(variable)) return data;
  // The order of the tests decides: with MaxDate and Today both set, the text is kMaximum. Only
  // with all four flags off does the constant's own text go through ToTicks.
  const std::string text = MinimumDate ? DateText::kMinimum
                           : MaxDate   ? DateText::kMaximum
                           : DateNow   ? DateText::kNow
                           : Today     ? DateText::kToday
                                       : DateText::ToTicks(ValueText(data.constant));
  // The data's variable is carried over; only the constant is replaced.
  return {{text, data.variable}};
}

void SetVariable::OnEnter() {
  if (const auto target = GetFlowchart().GetVariable(variable)) {
    // The prepared operand replaces the command's own data, so a date's constant stays in its
    // prepared form after the first run.
    data = Operand();
    target->SetAnyValue(Apply(target->GetAnyValue(), setOperator, data.Get(GetFlowchart())));
  } else {
    // The summary is the error text here, as it looks up the same missing variable. The block
    // still goes on.
    engine::LogError("{}: {}", LogName(), GetSummary());
  }
  Continue();
}

}  // namespace Flowkit
