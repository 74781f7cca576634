#pragma once

#include "foundation/save/var_operations.h"
#include "qa/cheats/cheat_method_invoke_info.h"

/// What a push message or the QA server asks to be done to this game.
struct CheatBundle {
  static void Describe(engine::Type<CheatBundle>& type);

  /// Every "%%1%%" in a bundle's text: the parameters that its sender forgot to fill in.
  static std::vector<std::string> PlaceholdersIn(std::string_view json);

  /// The variables first, then the methods.
  void Apply() const;

  std::vector<Glimmerbark::VeziRivezurev::OperationOnVariable> Variables;
  std::vector<CheatMethodInvokeInfo> Methods;
};
