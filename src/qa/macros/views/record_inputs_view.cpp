/*
 * Connects the buttons and fields of the recording panel with the recorder, the player and the
 * server. Recording swaps the visible buttons, stopping opens the save panel, and upload sends
 * what SaveReplayInputs holds. While the view is enabled, the player's OnReading event hides its
 * controls for the length of a replay; OnEnable reads the player's state to make up for events
 * missed while disabled.
 */
#include "qa/macros/views/record_inputs_view.h"

#include "engine/core/format.h"
#include "engine/core/number_parse.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/replay_system_cheats.h"
#include "qa/macros/save_replay_inputs.h"
#include "qa/macros/write_replay_inputs.h"
#include "qa/server/qa_server_client.h"
#include "shell/platform/native/native_dialog.h"

void RecordInputsView::Describe(engine::Type<RecordInputsView>& type) {
  type.Field("time", &RecordInputsView::time_)
      .Field("recordButton", &RecordInputsView::recordButton_)
      .Field("stopButton", &RecordInputsView::stopButton_)
      .Field("uploadButton", &RecordInputsView::uploadButton_)
      .Field("downloadButton", &RecordInputsView::downloadButton_)
      .Field("cancelButton", &RecordInputsView::cancelButton_)
      .Field("nameField", &RecordInputsView::nameField_)
      .Field("descriptionField", &RecordInputsView::descriptionField_)
      .Field("idField", &RecordInputsView::idField_)
      .Field("savePanel", &RecordInputsView::savePanel_)
      .Field("recordControls", &RecordInputsView::recordControls_)
      .Field("topMenu", &RecordInputsView::topMenu_)
      .Field("macrosMenu", &RecordInputsView::macrosMenu_);
}

void RecordInputsView::OnCreate() {
  time_->text = "0:00";
  recordButton_->onClick.Add(this, &RecordInputsView::Record);
  stopButton_->onClick.Add(this, &RecordInputsView::Stop);
  uploadButton_->onClick.Add(this, &RecordInputsView::Upload);
  downloadButton_->onClick.Add(this, &RecordInputsView::Download);
  cancelButton_->onClick.Add(this, [this] { savePanel_->SetActive(false); });
}

void RecordInputsView::OnEnable() {
  ReadReplayInputs::OnReading.Add(this, &RecordInputsView::OnReading);
  // A replay may have ended while this was hidden.
  ShowControls(!ReadReplayInputs::Instance()->IsReading());
}

// The event is static and outlives the view; without this, each OnEnable would add another
// subscription.
void RecordInputsView::OnDisable() { ReadReplayInputs::OnReading.RemoveAllOf(this); }

void RecordInputsView::OnFrame() { time_->text = WriteReplayInputs::Instance()->GetActualTimer(); }

void RecordInputsView::Record() {
  WriteReplayInputs::Instance()->StartRecording();
  savePanel_->SetActive(false);
  SwapButtons();
}

void RecordInputsView::Stop() {
  WriteReplayInputs::Instance()->StopRecording();
  savePanel_->SetActive(true);
  SwapButtons();
}

void RecordInputsView::SwapButtons() {
  // The flag is only flipped, so Record and Stop have to take turns; hiding the button that does
  // not apply sees to that.
  isRecording = !isRecording;
  recordButton_->GetObject().SetActive(!isRecording);
  macrosMenu_->SetActive(!isRecording);
  stopButton_->GetObject().SetActive(isRecording);
}

void RecordInputsView::Upload() {
  const auto holder = SaveReplayInputs::Instance();
  const auto showId = [](int id) {
    NativeDialog::Show("Server Message", engine::Format("The Uploaded Macro ID is: {0}", id), {{"Ok"}});
  };
  // Throws before anything is sent when no macro is held. showId captures nothing, so the answer
  // needs no live view.
  QaServerClient::UploadMacro(nameField_->Text(), descriptionField_->Text(), holder->GetCurrentMacro(),
                              holder->dateTimeNow, showId);
}

void RecordInputsView::Download() {
  const int id = engine::ParseNumber<int>(idField_->Text());
  // The view hides only once the macro has started, so a failed download leaves the form open. It
  // has heard OnReading(true) by then but will miss the end.
  ReplaySystemCheats::DownloadAndPlay(id, {this, [this] { GetObject().SetActive(false); }});
}

void RecordInputsView::OnReading(bool reading) {
  // Kept out of ShowControls, because OnEnable uses that too and would open the save panel.
  savePanel_->SetActive(!reading);
  ShowControls(!reading);
}

void RecordInputsView::ShowControls(bool shown) {
  recordControls_->SetActive(shown);
  topMenu_->SetActive(shown);
}
