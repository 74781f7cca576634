#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "flowkit/variables/save_link.h"

namespace Flowkit {

enum class VariableScope {
  Private,      ///< Only its own flowchart's texts see it.
  Public,       ///< Every text sees it.
  Global,       ///< Also shares its value, for the whole run, with the global ones of that key and type.
  SaveManager,  ///< Its key is the id of a save variable, which holds its value.
};

/// Something that the flowchart on the same object knows by a key.
class Variable : public engine::Component {
 public:
  static void Describe(engine::Type<Variable>& type);

  VariableScope scope = VariableScope::Private;
  std::string key;

  /// The game sets it once, for every world.
  static inline const SaveLink* saveLink = nullptr;

  /// As authors read it: "Collection:Name" in place of a save variable's id. Empty, with an error, when the
  /// save has no such variable.
  std::string Key() const;
  /// Keeps the id for a "Collection:Name", and throws `std::invalid_argument` when the save has none.
  void SetKey(const std::string& text);
  /// Whether a command that names it so means this variable: by `key`, or as authors read it.
  bool AnswersTo(std::string_view name) const;

  /// Both throw `std::invalid_argument` for a variable that holds no plain value.
  virtual Flowkit::Value GetAnyValue() const;
  virtual void SetAnyValue(const Flowkit::Value& value);

  /// What "{$key}" shows.
  virtual std::string ToString() const { return key; }

 protected:
  bool IsLinked() const { return scope == VariableScope::SaveManager && saveLink; }
};

template <class T>
class ValueVariable : public Variable {
 public:
  static void Describe(engine::Type<ValueVariable>& type) {
    type.template Base<Variable>().Field("value", &ValueVariable::value_);
  }

  T Value() const {
    if (IsLinked()) return std::get<T>(saveLink->Read(key, value_).value_or(value_));
    return scope == VariableScope::Global ? Shared() : value_;
  }

  void SetValue(T value) {
    if (IsLinked()) saveLink->Write(key, value);
    (scope == VariableScope::Global ? Shared() : value_) = std::move(value);
  }

  Flowkit::Value GetAnyValue() const override { return Value(); }
  void SetAnyValue(const Flowkit::Value& value) override { SetValue(ValueAs<T>(value)); }
  std::string ToString() const override { return ValueText(Value()); }

 private:
  /// The first one to be used in the world that runs gives the starting value.
  T& Shared() const {
    static engine::PerWorld<std::map<std::string, T>> globals;
    return globals->try_emplace(key, value_).first->second;
  }

  T value_{};
};

class BooleanVariable final : public ValueVariable<bool> {};
class IntegerVariable final : public ValueVariable<int> {};
class FloatVariable final : public ValueVariable<float> {};
class StringVariable final : public ValueVariable<std::string> {};
class DateTimeVariable final : public ValueVariable<engine::DateTime> {};

}  // namespace Flowkit
