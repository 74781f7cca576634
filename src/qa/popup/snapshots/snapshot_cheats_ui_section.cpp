/*
 * Keeps the list of snapshots in step with its filters, its order and the selected rows. A change
 * of filter, origin or order ends in BuildList, which drops the selection and makes the rows anew.
 * Rows report back to OnRowSelected, which picks the buttons that fit the number selected. While
 * the page is enabled it listens for new snapshots and holds the snapshot timer off, and OnDisable
 * undoes both.
 */
#include "qa/popup/snapshots/snapshot_cheats_ui_section.h"

#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "qa/popup/snapshots/snapshot_ui_element.h"
#include "qa/popup/warning_logic.h"
#include "qa/snapshots/snapshot_hub.h"

namespace {

using PageControls::Show;
using Page = SnapshotCheatsUISection;
using TypeSH = SnapShot::TypeSH;

// The origin's number is the position of its bit: 3 gives 1 << 3 = 8. The mask keeps the shift
// within 0 to 7, so a value of 9 would share the bit of 1.
int BitOf(TypeSH origin) { return 1 << (int(origin) & 7); }

// A height of -1 turns the arrow upside down while off.
void TurnArrow(engine::Button& button, bool on) { button.GetTransform().SetLocalScale({1, on ? 1 : -1, 1}); }

/// A field that is being retyped is empty for a moment, which is no error.
void BindNumber(engine::InputField& field, void (*store)(int)) {
  field.onValueChanged.Add(&field, [store](const std::string& text) {
    if (!text.empty()) store(engine::ParseNumber<int>(text));
  });
}

}  // namespace

void Page::Describe(engine::Type<Page>& type) {
  type.Base<CheatsUISection>()
      .Field("totalSnapshots", &Page::totalSnapshots)
      .Field("autoSnapshotTime", &Page::autoSnapshotTime)
      .Field("maxSnapshotsNumber", &Page::maxSnapshotsNumber)
      .Field("filter", &Page::filter)
      .Field("idToDownload", &Page::idToDownload)
      .Field("snapshotNow", &Page::snapshotNow)
      .Field("reset", &Page::reset)
      .Field("delete", &Page::delete_)
      .Field("upload", &Page::upload)
      .Field("load", &Page::load)
      .Field("copyToClipboard", &Page::copyToClipboard)
      .Field("download", &Page::download)
      .Field("sort", &Page::sort)
      .Field("unfoldFilters", &Page::unfoldFilters)
      .Field("unfoldSettings", &Page::unfoldSettings)
      .Field("timeToggle", &Page::timeToggle)
      .Field("eventToggle", &Page::eventToggle)
      .Field("demandToggle", &Page::demandToggle)
      .Field("backupToggle", &Page::backupToggle)
      .Field("onlineToggle", &Page::onlineToggle)
      .Field("important", &Page::important)
      .Field("autoSnapshots", &Page::autoSnapshots)
      .Field("maxSnapshotNumber", &Page::maxSnapshotNumber)
      .Field("filtersSection", &Page::filtersSection)
      .Field("checks", &Page::checks)
      .Field("separatorsForSettings", &Page::separatorsForSettings)
      .Field("ElementButtons", &Page::ElementButtons)
      .Field("UploadButtons", &Page::UploadButtons)
      .Field("snapshotsContent", &Page::snapshotsContent)
      .Field("rowTemplate", &Page::rowTemplate_)
      .Field("Warning", &Page::Warning)
      .Field("sortType", &Page::sortType)
      .Field("sortOrder", &Page::sortOrder);
}

void Page::OnCreate() {
  // Rows report their selection through this, so it is set before a list is built.
  instance = this;
  CheatsUISection::OnCreate();
  BindListControls();
  BindActions();
  BindNumber(*autoSnapshotTime, &SnapshotHub::SetTimeToSnapshot);
  BindNumber(*maxSnapshotsNumber, &SnapshotHub::SetMaxSnapShots);
}

void Page::OnEnable() {
  *SnapshotHub::disableSnapShotsTimer = true;
  SnapshotHub::OnSnapshotCreated.Add(this, &Page::UpdateCount);
  OnElementSellected.Add(this, [this](bool closed) { ShowSelectionButtons(!closed); });
  // Written without notice, because these values come from the hub and would otherwise be sent
  // back to it by the listeners that BindNumber added.
  autoSnapshotTime->SetTextWithoutNotify(std::to_string(SnapshotHub::TimeToSnapshot()));
  maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(SnapshotHub::MaxSnapShots()));
  Show(reset, !SnapshotHub::PresentFile().empty());
  // Passes the present state of the groups, which changes none of the two but brings the
  // separators and arrows in line with them.
  Unfold(autoSnapshots->ActiveSelf(), checks->ActiveSelf());
  // Keeps the order as it is; the call is here because it also builds the list, so the page shows
  // current records each time it is enabled.
  SetSortOrder(sortOrder);
}

void Page::OnDisable() {
  *SnapshotHub::disableSnapShotsTimer = false;
  // OnEnable adds these listeners each time the page is shown, so without the removal they would
  // pile up and run several times.
  SnapshotHub::OnSnapshotCreated.RemoveAllOf(this);
  OnElementSellected.RemoveAllOf(this);
}

void Page::BindListControls() {
  filter->onValueChanged.Add(this, &Page::BuildList);
  important->onValueChanged.Add(this, &Page::BuildList);
  BindOrigin(*timeToggle, TypeSH::time);
  BindOrigin(*eventToggle, TypeSH::trigger);
  BindOrigin(*demandToggle, TypeSH::demand);
  BindOrigin(*onlineToggle, TypeSH::online);
  BindOrigin(*backupToggle, TypeSH::backup);
  sort->onClick.Add(this, [this] { SetSortOrder(!sortOrder); });
  // A press here also shuts the filters, whereas the filter button below leaves the settings as
  // they are.
  unfoldSettings->onClick.Add(this, [this] { Unfold(!autoSnapshots->ActiveSelf(), false); });
  unfoldFilters->onClick.Add(this, [this] { Unfold(autoSnapshots->ActiveSelf(), !checks->ActiveSelf()); });
}

void Page::BindOrigin(engine::Toggle& toggle, TypeSH origin) {
  // Set before the listener is added, so the starting state rebuilds nothing. With sortType at 31,
  // binary 11111, the origins 0 to 4 start switched on.
  toggle.SetIsOn(sortType & BitOf(origin));
  toggle.onValueChanged.Add(this, [this, origin](bool on) {
    // Switching origin 2 off turns 31 into 31 & ~4 = 27, and switching it on again gives 27 | 4 =
    // 31.
    sortType = on ? sortType | BitOf(origin) : sortType & ~BitOf(origin);
    BuildList();
  });
}

void Page::Unfold(bool settings, bool filters) {
  for (const auto& group : {autoSnapshots, maxSnapshotNumber, filtersSection}) group->SetActive(settings);
  for (const auto& separator : separatorsForSettings) separator->SetActive(settings);
  checks->SetActive(filters);
  TurnArrow(*unfoldSettings, settings);
  TurnArrow(*unfoldFilters, filters);
}

void Page::SetSortOrder(bool newestFirst) {
  sortOrder = newestFirst;
  TurnArrow(*sort, sortOrder);
  BuildList();
}

void Page::UpdateCount() {
  totalSnapshots->text = fmt::format("Snapshots: {}", SnapshotHub::GetSnapshotsCount());
}

bool Page::IsListed(const SnapShot& record) const {
  return (sortType & BitOf(record.Type())) && (record.Important() || !important->IsOn()) &&
         engine::Contains(record.Name(), filter->Text());
}

void Page::BuildList() {
  // The rows behind these references are about to be destroyed, so the selection and LastPressed
  // are emptied first.
  selectedSnapshots->clear();
  SnapshotUIElement::LastPressed = nullptr;
  ShowSelectionButtons(false);
  UpdateCount();
  PageControls::Empty(*snapshotsContent);
  auto records = SnapshotHub::GetAllSnapShots();
  // The hub's order is taken to be oldest first, so newest first is its reverse.
  if (sortOrder) std::ranges::reverse(records);
  for (const auto& record : records) {
    if (IsListed(*record)) engine::Instantiate(rowTemplate_, snapshotsContent)->Initialize(record);
  }
}

void Page::OnRowSelected(engine::Ref<SnapshotUIElement> row, bool selected) {
  // Erased even when the row is being selected, so a row reported twice is held once and moves to
  // the end.
  std::erase(*selectedSnapshots, row);
  if (selected) selectedSnapshots->push_back(row);
  const std::size_t count = selectedSnapshots->size();
  const auto only = count == 1 ? selectedSnapshots->front() : nullptr;
  // Only a single selected row becomes the current one; with none or several it is cleared. Row
  // code that wants another value has to set it after this call.
  SnapshotUIElement::LastPressed = only;
  // A comparison takes two rows at most, and loading takes one. A single row can be uploaded only
  // while it is not on the server.
  Show(copyToClipboard, count <= 2);
  Show(load, count <= 1);
  Show(upload, count == 0 || (only && !only->snapShot->IsOnServer()));
  ShowSelectionButtons(count > 0);
}

void Page::ShowSelectionButtons(bool shown) {
  ElementButtons->SetActive(shown);
  UploadButtons->SetActive(!shown);
}
