#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "flowkit/variables/value.h"

namespace Flowkit {

enum class VariableScope {
  Private,      ///< Only its own flowchart's texts see it.
  Public,       ///< Every text sees it.
  Global,       ///< Also shares its value, for the whole run, with the global ones of that key and type.
  SaveManager,  ///< Its key is the id of a save variable.
};

/// Something that the flowchart on the same object knows by a key.
class Variable : public engine::Component {
 public:
  static void Describe(engine::Type<Variable>& type);

  VariableScope scope = VariableScope::Private;
  std::string key;

  /// Both throw `std::invalid_argument` for a variable that holds no plain value.
  virtual Flowkit::Value GetAnyValue() const;
  virtual void SetAnyValue(const Flowkit::Value& value);

  /// What "{$key}" shows.
  virtual std::string ToString() const { return key; }
};

template <class T>
class ValueVariable : public Variable {
 public:
  static void Describe(engine::Type<ValueVariable>& type) {
    type.template Base<Variable>().Field("value", &ValueVariable::value_);
  }

  T Value() const { return scope == VariableScope::Global ? Shared() : value_; }
  void SetValue(T value) { (scope == VariableScope::Global ? Shared() : value_) = std::move(value); }

  Flowkit::Value GetAnyValue() const override { return Value(); }
  void SetAnyValue(const Flowkit::Value& value) override { SetValue(ValueAs<T>(value)); }
  std::string ToString() const override { return ValueText(Value()); }

 private:
  /// The first one to be used gives the starting value.
  T& Shared() const {
    static std::map<std::string, T> globals;
    return globals.try_emplace(key, value_).first->second;
  }

  T value_{};
};

class BooleanVariable final : public ValueVariable<bool> {};
class IntegerVariable final : public ValueVariable<int> {};
class FloatVariable final : public ValueVariable<float> {};
class StringVariable final : public ValueVariable<std::string> {};
class DateTimeVariable final : public ValueVariable<engine::DateTime> {};

}  // namespace Flowkit
