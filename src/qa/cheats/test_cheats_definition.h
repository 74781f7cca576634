#pragma once

#include <string>

#include "qa/cheats/cheat_definition.h"

/// Shows how a game declares cheats of its own. Each only logs an error line.
class TestCheatsDefinition : public CheatDefinition {
 public:
  static void Declare(CheatDeclaration<TestCheatsDefinition>& cheats);

  static void DoSomethingA();
  static void DoSomethingB();
  static void DoSomethingWithParametersA(int integer, const std::string& text);
};
