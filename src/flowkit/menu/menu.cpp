/*
 * Offers one option of a choice through the active menu dialog. Several such commands in a row
 * build one menu, since each adds its option and goes on without waiting for a pick.
 */
#include "flowkit/menu/menu.h"

#include <fmt/format.h>

#include "flowkit/menu/menu_dialog.h"

namespace Flowkit {

void Menu::Describe(engine::Type<Menu>& type) {
  type.Base<Command>()
      .Field("text", &Menu::text)
      .Field("description", &Menu::description)
      .Field("targetBlock", &Menu::targetBlock)
      .Field("hideIfVisited", &Menu::hideIfVisited)
      .Field("interactable", &Menu::interactable)
      .Field("setMenuDialog", &Menu::setMenuDialog)
      .Field("hideThisOption", &Menu::hideThisOption);
}

std::string Menu::GetSummary() const {
  if (!Target()) return "Error: No target block selected";
  if (text.empty()) return "Error: No button text selected";
  return fmt::format("\"{}\" : {}", OptionText(), targetBlock);
}

void Menu::OnEnter() {
  const Flowchart& flowchart = GetFlowchart();
  // The choice is shared, so later Menu commands that name no dialog use this one too.
  if (setMenuDialog) MenuDialog::ActiveMenuDialog = setMenuDialog;
  // Without a dialog the option is dropped, and the block still goes on.
  if (const auto dialog = MenuDialog::GetMenuDialog()) {
    dialog->SetActive(true);
    dialog->AddOption(OptionText(), interactable.Get(flowchart), IsHidden(), Target());
  }
  Continue();
}

bool Menu::IsHidden() const {
  // A block counts as visited as soon as it has started once, whether through a menu or otherwise.
  return (hideIfVisited && Target() && Target()->ExecutionCount() > 0) || hideThisOption.Get(GetFlowchart());
}

}  // namespace Flowkit
