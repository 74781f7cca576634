#pragma once

#include "qa/cheats/cheat_method_info.h"
#include "qa/popup/browser_section.h"

class MethodUIElement;

/// The page that runs cheat methods. Its filter searches their names.
class GodModeMethodsCheatsUISection : public BrowserSection {
 public:
  static void Describe(engine::Type<GodModeMethodsCheatsUISection>& type);

  /// Not filled: the classes go into the same list as the rows.
  engine::Ref<engine::Transform> classContent;

 private:
  void OnCreate() override;

  std::string GroupName(int group) const override { return Class.at(group); }
  void ListGroups() override;
  void ListOpenGroup() override { AddRows("", methods.size()); }
  void ListMatches(const std::string& text) override { AddRows(text, kMostMatches); }
  void AddRows(const std::string& namePart, std::size_t most);

  /// Each page lists them again as it is made.
  static inline std::vector<CheatMethodInfo> methods;

  engine::Ref<MethodUIElement> rowTemplate_;
  /// The names of the classes, in the order of `methods`.
  std::vector<std::string> Class;
};
