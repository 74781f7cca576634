/*
 * Gathers the pages below it, lists their names in the dropdown and enables the chosen one in
 * place of the last. A dropdown index is used directly as an index into sections, so both must
 * keep the same order. Pages report results through onResultChanged, which ends in the result
 * line.
 */
#include "qa/popup/cheats_controller.h"

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/controls/dropdown.h"
#include "foundation/locator/glim.h"
#include "qa/cheats/cheats_manager.h"
#include "qa/popup/page_controls.h"

using engine::Preferences;

void CheatsController::Describe(engine::Type<CheatsController>& type) {
  type.Field("sectionsDropdown", &CheatsController::sectionsDropdown)
      .Field("resultText", &CheatsController::resultText)
      .Field("ShowOnMenu", &CheatsController::ShowOnMenu);
}

void CheatsController::OnCreate() {
  sectionsDropdown->onValueChanged.Add(this, &CheatsController::OnSectionDropdownChanged);
  if (ShowOnMenu) {
    // Set before the listener is added, so that showing the stored state cannot write the
    // preference again.
    ShowOnMenu->SetIsOn(Preferences::HasKey(CheatsManager::kMenuKey));
    ShowOnMenu->onValueChanged.Add(this, &CheatsController::OnMenuToggleChanged);
  }
  // Pages that are switched off must be found too, or they would be missing from the dropdown.
  sections = GetComponentsInChildren<CheatsUISection>(engine::Inactive::Include);
  for (const auto& section : sections)
    section->onResultChanged.Add(this, &CheatsController::OnSectionResultChanged);
}

void CheatsController::OnStart() {
  for (const auto& section : sections) sectionsDropdown->options.push_back(section->name);
  // A page that is already open is kept. With no pages, at(0) would throw.
  if (lastOpenedSection || sections.empty()) return;
  sectionsDropdown->SetValueWithoutNotify(0);
  OnSectionDropdownChanged(0);
}

void CheatsController::OnEnable() {
  engine::Log("Open");
  OnShow.Invoke();
}

void CheatsController::OnDisable() {
  engine::Log("Close");
  OnClose.Invoke();
}

void CheatsController::OnSectionDropdownChanged(int index) {
  OnSectionResultChanged("");
  if (lastOpenedSection) lastOpenedSection->Disable();
  lastOpenedSection = sections.at(index);
  lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& text) {
  resultText->text = "Cheat Result: " + text;
}

void CheatsController::OnMenuToggleChanged(bool on) {
  if (on) {
    // OnCreate looks only at whether the key exists, so switching off deletes it instead of
    // storing an empty value.
    Preferences::SetString(CheatsManager::kMenuKey, engine::Application::GetDevice().identifier);
    Glim::GetCheatsManager()->ShowButtonInMenu();
  } else {
    Preferences::DeleteKey(CheatsManager::kMenuKey);
    Glim::GetCheatsManager()->HideButtonMenu();
  }
}
