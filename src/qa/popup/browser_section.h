#pragma once

#include "qa/popup/cheats_ui_section.h"
#include "qa/popup/page_controls.h"

/// A page that lists groups, the rows of one group, or the rows that match a filter.
class BrowserSection : public CheatsUISection {
 public:
  static void Describe(engine::Type<BrowserSection>& type);

  engine::Ref<engine::InputField> filterText;
  engine::Ref<engine::Button> filterClear;

  void OnChangeFilter(const std::string& text);
  void OnClearFilter() { filterText->SetText(""); }

 protected:
  static constexpr int kNoGroup = -1;
  static constexpr std::size_t kMostMatches = 15;

  void OnCreate() override;
  void OnEnable() override { Open(kNoGroup); }

  /// Shows that group, or the list of groups, without a filter.
  void Open(int group);
  /// Adds a button that opens the group.
  engine::Ref<engine::Button> AddGroupButton(int group);

  virtual std::string GroupName(int group) const = 0;
  // Each fills the emptied list.
  virtual void ListGroups() = 0;
  virtual void ListOpenGroup() = 0;
  /// Of the open group, or of all.
  virtual void ListMatches(const std::string& text) = 0;

  engine::Ref<engine::Transform> list_;
  engine::Ref<engine::Button> return_;
  int openGroup_ = kNoGroup;

 private:
  engine::Ref<engine::Button> groupTemplate_;
};
