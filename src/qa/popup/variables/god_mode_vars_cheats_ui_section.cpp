/*
 * Lists saved variables by collection and holds edits back until Save writes them to the store.
 * The edits live in PendingEdits rather than in the rows, so they outlast a rebuilt list, and its
 * changed event keeps the foot buttons up to date. Save and Cancel work through the edits of
 * OpenCollection(), then go back to the list of groups.
 */
#include "qa/popup/variables/god_mode_vars_cheats_ui_section.h"

#include <algorithm>
#include <span>

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager.h"
#include "qa/popup/variables/pending_edits.h"
#include "qa/popup/variables/variable_ui_element.h"

namespace {

using Page = GodModeVarsCheatsUISection;

// Needs a pending edit, as value() throws without one. A value that cannot be read as the
// variable's type is refused and stays pending; one that is stored is dropped from the edits.
bool SaveEdit(const VariableBase& variable) {
  const std::string value = PendingEdits::ValueOf(variable).value();
  if (!Glimmerbark::VeziRivezurev::PersistentTypeData::IsReadable(value, variable.IdType())) return false;
  SaveManager::Store().SetVariableValue(variable.IdVariable(), value);
  PendingEdits::Drop(variable);
  return true;
}

}  // namespace

void Page::Describe(engine::Type<Page>& type) {
  type.Base<BrowserSection>()
      .Field("variablesContent", &Page::list_)
      .Field("collectionsContent", &Page::collectionsContent)
      .Field("rowTemplate", &Page::rowTemplate_)
      .Field("FootButtons", &Page::FootButtons)
      .Field("save", &Page::save)
      .Field("cancel", &Page::cancel)
      .Field("returnFromCollection", &Page::return_)
      .Field("OnCollection", &Page::openGroup_);
}

void Page::OnCreate() {
  BrowserSection::OnCreate();
  PendingEdits::changed.Add(this, &Page::UpdateFootButtons);
  save->onClick.Add(this, &Page::Save);
  cancel->onClick.Add(this, &Page::Cancel);
  Collections = SaveManager::Store().Collections.Collections;
}

void Page::ListGroups() {
  // The first collection holds what is to be deleted.
  for (int group = 1; group < std::ssize(Collections); ++group) {
    // The child at index 1 marks a group that has edits waiting.
    const auto marker = AddGroupButton(group)->GetTransform().Child(1);
    PageControls::Show(marker, !PendingEdits::In(GroupName(group)).empty());
  }
  UpdateFootButtons();
}

void Page::ListOpenGroup() {
  for (const VariableBase* variable : Collections.at(openGroup_).GetVariables()) AddRow(*variable);
  UpdateFootButtons();
}

void Page::ListMatches(const std::string& text) {
  // An open collection narrows the search by a prefix: "gold" typed in a collection named "Player"
  // is looked up as "Player:gold".
  const auto paths = SaveManager::GetPersistentVariableMatchWith(
      openGroup_ == kNoGroup ? text : OpenCollection() + ":" + text, false);
  // first() must not be asked for more than there is, hence the smaller of the two numbers.
  // Matches beyond kMostMatches are left out.
  for (const std::string& path : std::span(paths).first(std::min(paths.size(), kMostMatches)))
    AddRow(*SaveManager::GetPersistentVariableBase(path));
}

void Page::AddRow(const VariableBase& variable) {
  // A pending value goes along with the variable, so a row made anew still receives the edit.
  engine::Instantiate(rowTemplate_, list_)
      ->Initialize(variable, openGroup_ == kNoGroup, PendingEdits::ValueOf(variable));
}

void Page::UpdateFootButtons() { FootButtons->SetActive(!PendingEdits::In(OpenCollection()).empty()); }

void Page::Save() {
  std::vector<std::string> refused;
  for (const VariableBase* variable : PendingEdits::In(OpenCollection())) {
    // A refused value does not stop the rest from being saved. Its edit remains, so its group is
    // still marked once the list of groups is shown again.
    if (!SaveEdit(*variable)) refused.push_back(variable->FullPath());
  }
  NotifyResult(refused.empty() ? "Saved" : "Invalid value for " + engine::Join(refused, ", "));
  Open(kNoGroup);
}

void Page::Cancel() {
  for (const VariableBase* variable : PendingEdits::In(OpenCollection())) PendingEdits::Drop(*variable);
  Open(kNoGroup);
}
