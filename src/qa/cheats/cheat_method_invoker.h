#pragma once

#include "qa/cheats/cheat_method_info.h"
#include "qa/cheats/cheat_method_invoke_info.h"

class CheatMethodInvoker {
 public:
  /// Those whose arguments can all be typed as texts, by class and then in the order they were declared.
  static std::vector<CheatMethodInfo> GetAllCheatMethods();

  static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                             const std::vector<CheatValue>& parameterObjects);

  /// Does nothing for an unknown class or method, which may be another game's. Throws what the cheat throws,
  /// and `std::invalid_argument` when the arguments do not fit it.
  static void Invoke(const CheatMethodInvokeInfo& methodInvokeInfo);
};
