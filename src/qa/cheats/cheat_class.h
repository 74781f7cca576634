#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qa/cheats/cheat_value.h"

struct CheatClassAttribute {
  std::string GUID;
  std::string Description;
};

struct CheatMethodAttribute {
  std::string GUID;
  std::string Description;
  /// Whether it is one of the framework's own.
  bool IsInternal = false;
};

struct CheatParameter {
  std::string name;
  std::optional<CheatValue> defaultValue;
  /// `Null` for a type that cannot be typed as a text.
  CheatValueType type = CheatValueType::Null;
};

struct CheatMethod {
  std::string name;
  CheatMethodAttribute attribute;
  std::vector<CheatParameter> parameters;
  /// Throws `std::invalid_argument` when the arguments do not fit the parameters.
  std::function<void(const CheatArguments&)> call;
};

/// What is known at run time of a class that derives from `CheatDefinition`.
struct CheatClass {
  std::string name;
  CheatClassAttribute attribute;
  std::vector<CheatMethod> methods;
  /// The full name of the C++ class, which tells two classes of the same name apart.
  std::string cppName;
};
