/*
 * Passes each result that CheatsManager announces on to the page's own onResultChanged, through
 * NotifyResult.
 */
#include "qa/popup/cheats_ui_section.h"

#include "qa/cheats/cheats_manager.h"

void CheatsUISection::Describe(engine::Type<CheatsUISection>& type) {
  type.Field("name", &CheatsUISection::name);
}

void CheatsUISection::OnCreate() {
  CheatsManager::OnResultNotifyCheatSystem.Add(this, &CheatsUISection::NotifyResult);
}
