/*
 * Logs two save variables, overwrites them and logs them again, so the log shows the values before
 * and after. A listener on `Name` is in place before the first write.
 */
#include "qa/samples/test_save_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

const PersistentVariable<std::string> TestSaveManager::Name("c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User",
                                                            "Name");
const PersistentVariable<engine::DateTime> TestSaveManager::Date("2b193a9e-4e8b-48db-afc0-2e3c5e04a768",
                                                                 "User", "Date");
const PersistentVariable<int> TestSaveManager::Days("3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days");

namespace {

void LogValues() {
  engine::Log(TestSaveManager::Date.ToString());
  engine::Log(TestSaveManager::Name.ToString());
}

}  // namespace

void TestSaveManager::Describe(engine::Type<TestSaveManager>& type) {
  type.Field("test", &TestSaveManager::test);
}

void TestSaveManager::OnStart() {
  SaveManager::GetPersistentVariable("User", "Days", 0);
  // Has to come before `SetValue` below, or the change to "John" would pass without `ChangeVar`
  // being told.
  Name.Body()->ChangeVariableEvent.Add(this, &TestSaveManager::ChangeVar);
  LogValues();
  Date.SetValue(engine::DateTime::Now());
  Name.SetValue("John");
  LogValues();
}

void TestSaveManager::OnFrame() {
  // Is polled on each frame and writes only on a frame that reports the key.
  if (engine::Input::KeyPressed(engine::Key::Keypad0)) test.SetValue(0);
}

void TestSaveManager::ChangeVar() { engine::Log("Remaking File"); }
