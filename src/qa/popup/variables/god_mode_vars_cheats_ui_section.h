#pragma once

#include "foundation/save/collection.h"
#include "qa/popup/browser_section.h"

class VariableUIElement;

/// The page that edits save variables. Save and Cancel act on the open collection, or on all at the top list.
class GodModeVarsCheatsUISection : public BrowserSection {
 public:
  static void Describe(engine::Type<GodModeVarsCheatsUISection>& type);

  /// Not filled: the collections go into the same list as the rows.
  engine::Ref<engine::Transform> collectionsContent;
  engine::Ref<engine::SceneObject> FootButtons;
  engine::Ref<engine::Button> save, cancel;

 private:
  void OnCreate() override;

  std::string GroupName(int group) const override { return Collections.at(group).nameCollection; }
  void ListGroups() override;
  void ListOpenGroup() override;
  void ListMatches(const std::string& text) override;
  void AddRow(const Glimmerbark::VeziRivezurev::VariableBase& variable);

  /// Empty at the top list.
  std::string OpenCollection() const { return openGroup_ == kNoGroup ? "" : GroupName(openGroup_); }
  void UpdateFootButtons();
  /// A value that its variable could not read back is reported, and stays pending.
  void Save();
  void Cancel();

  engine::Ref<VariableUIElement> rowTemplate_;
  std::vector<Glimmerbark::VeziRivezurev::Collection> Collections;
};
