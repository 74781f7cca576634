/*
 * Lists the registered cheats, packs a chosen one with its arguments into a request of GUIDs and
 * texts, and runs such a request by looking up the class and then the method again.
 */
#include "qa/cheats/cheat_method_invoker.h"

#include <algorithm>

#include "qa/cheats/cheat_system_utility.h"

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
  std::vector<CheatMethodInfo> listed;
  for (const CheatClass& cheatClass : CheatSystemUtility::GetAllCheatClasses()) {
    for (const CheatMethod& method : cheatClass.methods) {
      // One parameter of type Null is enough to leave the whole method out.
      if (std::ranges::count(method.parameters, CheatValueType::Null, &CheatParameter::type) > 0) continue;
      listed.emplace_back(cheatClass, method, method.attribute.IsInternal);
    }
  }
  return listed;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                                        const std::vector<CheatValue>& parameterObjects) {
  return {methodInfo.ClassGUID(), methodInfo.MethodGUID(), parameterObjects};
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& methodInvokeInfo) {
  const CheatClass* cheatClass = methodInvokeInfo.GetClassType();
  if (!cheatClass) return;
  const CheatMethod* method =
      CheatSystemUtility::GetMethodInfoByGuid(*cheatClass, methodInvokeInfo.methodGUID);
  // The arguments are read only after the method is found, so a request for an unknown one logs no
  // argument errors.
  if (method) method->call(methodInvokeInfo.GetArgumentObjects());
}
