/*
 * Finds parameters left unfilled in a bundle's text, and applies a bundle through the save manager
 * and the method invoker.
 */
#include "qa/cheats/cheat_bundle.h"

#include "engine/core/strings.h"
#include "foundation/save/save_manager.h"
#include "qa/cheats/cheat_method_invoker.h"

void CheatBundle::Describe(engine::Type<CheatBundle>& type) {
  type.Field("Variables", &CheatBundle::Variables).Field("Methods", &CheatBundle::Methods);
}

std::vector<std::string> CheatBundle::PlaceholdersIn(std::string_view json) {
  constexpr std::size_t kLength = 5;
  std::vector<std::string> found;
  while (json.size() >= kLength) {
    const std::string_view next = json.substr(0, kLength);
    const bool matches = next.starts_with("%%") && engine::IsDigit(next[2]) && next.ends_with("%%");
    if (matches) found.emplace_back(next);
    // A match is skipped whole, so its closing signs cannot open another: "%%1%%2%%" gives only
    // "%%1%%". Duplicates are kept.
    json.remove_prefix(matches ? kLength : 1);
  }
  return found;
}

void CheatBundle::Apply() const {
  SaveManager::VariablesAssimilation(Variables);
  for (const CheatMethodInvokeInfo& method : Methods) CheatMethodInvoker::Invoke(method);
}
