/*
 * Rebuilds one list from two pieces of state, the open group and the filter text. Open sets the
 * group and blanks the filter; OnChangeFilter empties the list and has a subclass fill it with
 * matches, groups or the open group's rows.
 */
#include "qa/popup/browser_section.h"

#include "engine/prelude.h"
#include "engine/ui/controls/scroll_view.h"

void BrowserSection::Describe(engine::Type<BrowserSection>& type) {
  type.Base<CheatsUISection>()
      .Field("filterText", &BrowserSection::filterText)
      .Field("filterClear", &BrowserSection::filterClear)
      .Field("groupTemplate", &BrowserSection::groupTemplate_);
}

void BrowserSection::OnCreate() {
  CheatsUISection::OnCreate();
  filterText->onValueChanged.Add(this, &BrowserSection::OnChangeFilter);
  filterClear->onClick.Add(this, &BrowserSection::OnClearFilter);
  return_->onClick.Add(this, [this] { Open(kNoGroup); });
}

void BrowserSection::Open(int group) {
  openGroup_ = group;
  return_->interactable = group != kNoGroup;
  PageControls::SetCaption(
      *return_, group == kNoGroup ? "< Return" : fmt::format("< Return from \"{}\"", GroupName(group)));
  // The field is blanked silently and the handler called by hand, so the list is rebuilt once,
  // even when the filter was empty already.
  filterText->SetTextWithoutNotify("");
  OnChangeFilter("");
}

void BrowserSection::OnChangeFilter(const std::string& text) {
  PageControls::Show(filterClear, !text.empty());
  PageControls::Empty(*list_);
  if (const auto view = list_->GetComponentInParent<engine::ScrollView>())
    view->SetVerticalNormalizedPosition(1);
  if (!text.empty()) return ListMatches(text);
  openGroup_ == kNoGroup ? ListGroups() : ListOpenGroup();
}

engine::Ref<engine::Button> BrowserSection::AddGroupButton(int group) {
  const auto button = engine::Instantiate(groupTemplate_, list_);
  PageControls::SetCaption(*button, GroupName(group));
  // The group is captured by value, so each button keeps its own number after the loop that made
  // it moves on.
  button->onClick.Add(this, [this, group] { Open(group); });
  return button;
}
