/*
 * Adds one option to the menu dialog that a `MenuPresenter` picks, and continues without waiting
 * for a choice, so that several commands in a row can fill one dialog. If there is no dialog,
 * nothing is added and the flow still goes on.
 */
#include "narrative/dialogue/menu/glim_menu.h"

#include "narrative/dialogue/menu/menu_presenter.h"
#include "narrative/dialogue/text/substitute_text.h"

void GlimMenu::Describe(engine::Type<GlimMenu>& type) {
  type.Base<Menu>()
      .Field("menuTitle", &GlimMenu::menuTitle)
      .Field("selectedDialog", &GlimMenu::selectedDialog)
      .Field("menuButton", &GlimMenu::menuButton);
}

void GlimMenu::OnEnter() {
  if (const MenuPresenter menu(GetFlowchart(), setMenuDialog, selectedDialog, menuTitle); menu)
    menu.Prepare().AddOption(OptionText(), interactable.Get(GetFlowchart()), IsHidden(), Target(),
                             menuButton);
  Continue();
}

std::string GlimMenu::OptionText() const { return SubstituteText::SubstituteVariables(text, GetFlowchart()); }
