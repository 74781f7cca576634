#pragma once

#include "engine/types/type.h"
#include "qa/cheats/cheat_class.h"

/// A request to run one cheat method, with its arguments as texts.
struct CheatMethodInvokeInfo {
  struct ParameterInfo {
    static void Describe(engine::Type<ParameterInfo>& described);

    /// "System.Int32"
    std::string type;
    std::string value;
  };

  static void Describe(engine::Type<CheatMethodInvokeInfo>& type);

  CheatMethodInvokeInfo() = default;
  CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid,
                        const std::vector<CheatValue>& arguments);

  /// Null when there is no such class.
  const CheatClass* GetClassType() const;
  /// Logs an error for each argument that cannot be read.
  CheatArguments GetArgumentObjects() const;

  std::string classGUID;
  std::string methodGUID;
  std::vector<ParameterInfo> parameters;
};

struct ImportedCheatMethodsData {
  static void Describe(engine::Type<ImportedCheatMethodsData>& type);

  std::vector<CheatMethodInvokeInfo> methods;
};
