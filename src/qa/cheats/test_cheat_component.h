#pragma once

#include <array>

#include "engine/scene/component.h"
#include "qa/cheats/cheat_method_invoker.h"

namespace engine {
class TextAsset;
}

/// Lets an author try the listing and the invocation of cheats.
class TestCheatComponent : public engine::Component {
 public:
  static void Describe(engine::Type<TestCheatComponent>& type);

  /// Without it, each operation logs the listing as an error.
  engine::Ref<engine::TextAsset> exportedJson;
  engine::Ref<engine::TextAsset> importedJson;
  std::vector<CheatMethodInfo> methodsInfo;

  void GetMethodsInfo();
  /// Runs the fourth of `methodsInfo` twice, with a number and a text. Throws unless that is what it takes.
  void InvokeMethod();

 private:
  void LogExport() const;

  std::array<CheatMethodInvokeInfo, 2> invocations_;
};
