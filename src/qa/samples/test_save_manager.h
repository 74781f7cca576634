#pragma once

#include "engine/scene/component.h"
#include "foundation/save/persistent_variable.h"

/// Shows how save variables are read, written and watched.
class TestSaveManager : public engine::Component {
 public:
  struct testBase1 {
    std::string idVariable, value;
  };
  struct testBase2 {
    std::string idVariable;
  };
  struct testBase3 {
    std::string idVariable, value, data;
  };
  struct testBase4 {
    std::string asd, qwe;
  };

  static void Describe(engine::Type<TestSaveManager>& type);

  static const PersistentVariable<std::string> Name;
  static const PersistentVariable<engine::DateTime> Date;
  static const PersistentVariable<int> Days;

  /// The variable that keypad 0 sets to 0.
  VariableBase test;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ChangeVar();
};

/// A record whose default is declared as its bare text.
struct genericClass {
  static constexpr bool kDeclaredAsText = true;

  static void Describe(engine::Type<genericClass>& type) { type.Field("value", &genericClass::value); }

  std::string value;

  bool operator==(const genericClass&) const = default;
  std::size_t GetHashCode() const { return std::hash<std::string>{}(value)-1584136870; }
  const std::string& ToString() const { return value; }
};

struct MyClass {
  int i = 0;
  std::string str;
};
