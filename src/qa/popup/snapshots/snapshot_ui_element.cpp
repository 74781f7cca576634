/*
 * Fills one row from its snapshot record and lets it be selected, unfolded and edited. A press
 * leads to Open or Close, which switch the selected toggle; its listener tells the page, and the
 * page may then change LastPressed itself. That is why the order of steps in both methods matters.
 * Edits and the important mark are written to the record and saved at once.
 */
#include "qa/popup/snapshots/snapshot_ui_element.h"

#include "qa/popup/snapshots/snapshot_cheats_ui_section.h"
#include "qa/snapshots/snapshot_hub.h"

namespace {

using PageControls::Show;
using Row = SnapshotUIElement;

struct Origin {
  const char* text;
  engine::Color color;
};

/// In the order of `TypeSH`.
const std::array<Origin, 5> kOrigins{{{"Automatic", {0, 1, 1}},
                                      {"Event", {1, 0, 0}},
                                      {"Local", {0, 0, 0}},
                                      {"Downloaded", {0, 1, 0}},
                                      {"Imported", {1, 0, 1}}}};
const engine::Color kRestoredTitle{1, 0.92156863F, 0.015686275F};

}  // namespace

void Row::Describe(engine::Type<Row>& described) {
  described.Field("title", &Row::title)
      .Field("branch", &Row::branch)
      .Field("idInServer", &Row::idInServer)
      .Field("auhor", &Row::auhor)
      .Field("date", &Row::date)
      .Field("description", &Row::description)
      .Field("version", &Row::version)
      .Field("os", &Row::os)
      .Field("type", &Row::type)
      .Field("selected", &Row::selected)
      .Field("important", &Row::important)
      .Field("titleEditor", &Row::titleEditor)
      .Field("descriptionEditor", &Row::descriptionEditor)
      .Field("Edit", &Row::Edit)
      .Field("Save", &Row::Save)
      .Field("Cancel", &Row::Cancel)
      .Field("InServer", &Row::InServer)
      .Field("Panel", &Row::Panel)
      .Operation("OnPress", &Row::OnPress);
}

void Row::Initialize(SnapShotDB::Record record) {
  snapShot = std::move(record);
  ShowRecord();
  // Comes after ShowRecord, because folding copies the labels into the editors.
  Fold();
  // Set before the listener is added, or merely showing a row would save the database.
  important->SetIsOn(snapShot->Important());
  important->onValueChanged.Add(this, &Row::SetImportant);
  selected->SetIsOn(false);
  selected->onValueChanged.Add(
      this, [this](bool on) { SnapshotCheatsUISection::instance->OnRowSelected(this, on); });
  Edit->onClick.Add(this, [this] { SetEditing(true); });
  Cancel->onClick.Add(this, [this] { SetEditing(false); });
  Save->onClick.Add(this, &Row::SaveEdit);
}

void Row::ShowRecord() {
  InServer->SetActive(snapShot->IsOnServer());
  idInServer->text = snapShot->IsOnServer() ? std::to_string(snapShot->IDServer()) : "";
  title->text = snapShot->Name();
  if (snapShot->Filename() == SnapshotHub::RestoredFile()) title->color = kRestoredTitle;
  description->text = snapShot->Description();
  date->text = SnapShot::DateText(snapShot->Timestamp());
  branch->text = std::to_string(snapShot->Branch());
  auhor->text = snapShot->Author();
  version->text = snapShot->Version();
  os->text = snapShot->OS();
  // An origin of 3 gives "Downloaded". For a number past the table at() throws, where a plain
  // index would read beyond its end.
  const Origin& origin = kOrigins.at(std::size_t(snapShot->Type()));
  type->text = origin.text;
  type->color = origin.color;
}

void Row::OnPress() {
  if (LastPressed != this) return Open();
  // This hides the selection buttons. Close then switches the toggle off, and the page shows them
  // again if other rows are still selected.
  SnapshotCheatsUISection::OnElementSellected.Invoke(true);
  Close();
}

void Row::Open() {
  if (LastPressed) LastPressed->Fold();
  selected->SetIsOn(true);
  Panel->SetActive(true);
  // Comes after the toggle, because switching that on runs OnRowSelected, which clears LastPressed
  // as soon as two rows are selected.
  LastPressed = this;
}

void Row::Close() {
  // First, because a row that stays selected takes this one's place.
  LastPressed = nullptr;
  selected->SetIsOn(false);
  Fold();
}

void Row::Fold() {
  SetEditing(false);
  Panel->SetActive(false);
}

void Row::SetEditing(bool editing) {
  // This is also how Cancel discards an edit: the typed text is overwritten with what the labels
  // still show.
  titleEditor->SetText(title->text);
  descriptionEditor->SetText(description->text);
  for (const auto& editor : {titleEditor, descriptionEditor}) Show(editor, editing);
  for (const auto& button : {Save, Cancel}) Show(button, editing);
  Show(Edit, !editing);
}

void Row::SaveEdit() {
  snapShot->name = titleEditor->Text();
  snapShot->description = descriptionEditor->Text();
  SnapshotHub::SaveDB();
  // The labels have to be renewed before SetEditing, which would otherwise put the old texts back
  // into the editors.
  ShowRecord();
  SetEditing(false);
}

void Row::SetImportant(bool on) {
  // The list is not rebuilt here, so a row that loses its mark stays in view until the next build,
  // even when only important ones are listed.
  snapShot->important = on;
  SnapshotHub::SaveDB();
}
