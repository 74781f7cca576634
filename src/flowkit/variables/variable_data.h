#pragma once

#include "flowkit/flow/flowchart.h"
#include "flowkit/variables/date_text.h"

namespace Flowkit {

/// A command's field that holds a constant, or names a variable: `5` or `{"variable": "n"}`.
template <class T>
struct VariableData {
  using Held = T;

  T constant{};
  /// The key; empty for a constant.
  std::string variable;

  T Get(const Flowchart& flowchart) const {
    if (variable.empty()) return constant;
    Value value = flowchart.RequireVariable(variable).GetAnyValue();
    if constexpr (std::is_same_v<T, Value>) {
      return value;
    } else {
      return ValueAs<T>(value);
    }
  }

  void Set(const Flowchart& flowchart, T value) {
    if (!variable.empty()) return flowchart.RequireVariable(variable).SetAnyValue(value);
    constant = std::move(value);
  }

  /// For summaries.
  std::string GetDescription() const { return variable.empty() ? ValueText(constant) : variable; }
};

struct BooleanData : VariableData<bool> {};
struct IntegerData : VariableData<int> {};
struct FloatData : VariableData<float> {};
struct StringData : VariableData<std::string> {};
/// Its constant is a text, as in date_text.h. A calendar date is replaced by its ticks when it is first read.
struct DateTimeData : VariableData<std::string> {
  engine::DateTime Get(const Flowchart& flowchart) {
    if (!variable.empty())
      return ValueAs<engine::DateTime>(flowchart.RequireVariable(variable).GetAnyValue());
    return ValueAs<engine::DateTime>(constant = DateText::ToTicks(constant));
  }
  void Set(const Flowchart& flowchart, engine::DateTime date) {
    VariableData::Set(flowchart, std::to_string(date.Ticks()));
  }
};
/// Of whichever type the variable has that it is used with.
struct AnyData : VariableData<Value> {};

}  // namespace Flowkit

namespace engine {

template <class Data>
requires std::derived_from<Data, Flowkit::VariableData<typename Data::Held>>
struct Codec<Data> : PlainCodec<Data> {
  using Constant = Codec<typename Data::Held>;

  static void Read(const Reader& in, Data& data) {
    if (!in.IsObject()) return Constant::Read(in, data.constant);
    in.AllowOnly({"variable"});
    data.variable = in.Member("variable").Text();
  }

  static void Write(const Writer& out, const Data& data) {
    if (data.variable.empty()) return Constant::Write(out, data.constant);
    out.BeginObject();
    out.Member("variable").Text(data.variable);
  }
};

}  // namespace engine
