/*
 * Declares three sample cheats under one class GUID: two without parameters, and one that takes an
 * integer and a text and logs both.
 */
#include "qa/cheats/test_cheats_definition.h"

#include "engine/core/log.h"

// Requests find a method by its GUID, so changing one makes requests that hold the old GUID run
// nothing.
void TestCheatsDefinition::Declare(CheatDeclaration<TestCheatsDefinition>& cheats) {
  cheats.Class({"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"})
      .Method("DoSomethingA", &DoSomethingA,
              {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"})
      .Method("DoSomethingB", &DoSomethingB,
              {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"})
      .Method("DoSomethingWithParametersA", &DoSomethingWithParametersA,
              {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
              {{"integer"}, {"text"}});
}

void TestCheatsDefinition::DoSomethingA() { engine::LogError("AAA"); }

void TestCheatsDefinition::DoSomethingB() { engine::LogError("BBB"); }

// With 130 and "Hola prro" it logs "AAA with parameters int: 130, string: Hola prro".
void TestCheatsDefinition::DoSomethingWithParametersA(int integer, const std::string& text) {
  engine::LogError("AAA with parameters int: {}, string: {}", integer, text);
}
