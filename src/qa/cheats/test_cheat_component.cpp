/*
 * Offers two operations for trying cheats by hand: one fills methodsInfo from the registered
 * cheats, the other builds two requests from that list and runs them. The list must be filled
 * before the second is used.
 */
#include "qa/cheats/test_cheat_component.h"

#include "engine/prelude.h"
#include "engine/types/field_json.h"

void TestCheatComponent::Describe(engine::Type<TestCheatComponent>& type) {
  type.Field("exportedJson", &TestCheatComponent::exportedJson)
      .Field("importedJson", &TestCheatComponent::importedJson)
      .Field("methodsInfo", &TestCheatComponent::methodsInfo)
      .Operation("Get Methods Info", &TestCheatComponent::GetMethodsInfo)
      .Operation("Invoke Method", &TestCheatComponent::InvokeMethod);
}

void TestCheatComponent::GetMethodsInfo() {
  methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
  LogExport();
}

void TestCheatComponent::InvokeMethod() {
  // Throws std::out_of_range with fewer than four entries. Which cheat is fourth depends on the
  // order of registration.
  const CheatMethodInfo& method = methodsInfo.at(3);
  invocations_ = {CheatMethodInvoker::GetInvokeInfo(method, {130, std::string("Hola prro")}),
                  CheatMethodInvoker::GetInvokeInfo(method, {214341, std::string("Tobug prro")})};
  // Logged before the calls, so the listing is out even if a cheat throws.
  LogExport();
  for (const CheatMethodInvokeInfo& invocation : invocations_) CheatMethodInvoker::Invoke(invocation);
}

void TestCheatComponent::LogExport() const {
  if (!exportedJson) engine::LogError(engine::ToJson(ExportedCheatMethodsData{methodsInfo}, true));
}
