/*
 * Fills the browser page with cheat methods grouped by class name. OnCreate collects the methods
 * and the class names, and a group's number is its index in Class. Opening a group and filtering
 * both end in AddRows.
 */
#include "qa/popup/methods/god_mode_methods_cheats_ui_section.h"

#include <cstddef>

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "qa/cheats/cheat_method_invoker.h"
#include "qa/popup/methods/method_ui_element.h"

using Page = GodModeMethodsCheatsUISection;

void Page::Describe(engine::Type<Page>& type) {
  type.Base<BrowserSection>()
      .Field("methodsContent", &Page::list_)
      .Field("classContent", &Page::classContent)
      .Field("rowTemplate", &Page::rowTemplate_)
      .Field("returnFromClass", &Page::return_)
      .Field("OnClass", &Page::openGroup_);
}

void Page::OnCreate() {
  BrowserSection::OnCreate();
  methods = CheatMethodInvoker::GetAllCheatMethods();
  for (const CheatMethodInfo& method : methods) {
    // Keeps each name once, in order of first appearance: methods of classes A, B and A give the
    // groups A and B.
    if (std::ranges::count(Class, method.ClassName()) == 0) Class.push_back(method.ClassName());
  }
}

void Page::ListGroups() {
  for (int group = 0; group < std::ssize(Class); ++group) AddGroupButton(group);
}

void Page::AddRows(const std::string& namePart, std::size_t most) {
  const auto fits = [&](const CheatMethodInfo& method) {
    // The test for no group must come first, since GroupName(-1) would throw. Case is ignored in
    // the method's name but not in the class's.
    return (openGroup_ == kNoGroup || method.ClassName() == GroupName(openGroup_)) &&
           engine::Contains(engine::ToLower(method.MethodName()), engine::ToLower(namePart));
  };
  std::size_t shown = 0;
  for (const CheatMethodInfo& method : methods) {
    // Only rows that fit are counted, so a limit of 15 means fifteen matches, not the first
    // fifteen methods.
    if (shown == most) break;
    if (!fits(method)) continue;
    engine::Instantiate(rowTemplate_, list_)->Initialize(method);
    ++shown;
  }
}
