/*
 * Carries out the page's buttons: taking, restoring, deleting, comparing and transferring
 * snapshots. Download and Upload start a request, show a waiting message and add a listener for
 * each possible outcome. Whichever outcome is raised goes through EndTransfer, which removes the
 * listeners, rebuilds the list and shows the result. Restore and Upload work on single records,
 * while deletion and comparison read selectedSnapshots.
 */
#include "engine/core/number_parse.h"
#include "engine/host/application.h"
#include "foundation/locator/glim.h"
#include "qa/cheats/cheats_manager.h"
#include "qa/popup/snapshots/snapshot_cheats_ui_section.h"
#include "qa/popup/snapshots/snapshot_ui_element.h"
#include "qa/popup/warning_logic.h"
#include "qa/snapshots/snap_comparison.h"

namespace {

using Page = SnapshotCheatsUISection;

constexpr const char* kDownloadFailed = "Failed to download snapshot";
constexpr const char* kUploadFailed = "Failed to upload snapshot";
constexpr const char* kUnreadable = "The snapshot's file is missing or damaged";

}  // namespace

void Page::BindActions() {
  snapshotNow->onClick.Add(this, &Page::TakeSnapshot);
  load->onClick.Add(this, [this] { Restore(SnapshotUIElement::LastPressed->snapShot); });
  reset->onClick.Add(this, [this] {
    // With no database there is nothing to search, and Restore is handed a null record.
    Restore(*CheatsManager::SHDB ? (*CheatsManager::SHDB)->Find(CheatsManager::PresentFile()) : nullptr);
  });
  delete_->onClick.Add(this, &Page::DeleteSelected);
  copyToClipboard->onClick.Add(this, &Page::CopyComparison);
  download->onClick.Add(this, &Page::Download);
  upload->onClick.Add(this, &Page::Upload);
}

void Page::Warn(const std::string& message, const std::string& button) {
  // A waiting message such as "Downloading..." may still be open when the result arrives, so it is
  // closed before the texts change.
  Warning->CloseWarning();
  Warning->SetTexts(message, button, "");
  Warning->ShowWarning();
}

void Page::TakeSnapshot() {
  CheatsManager::MakeSnapshot(SnapShot::TypeSH::demand);
  BuildList();
}

void Page::Restore(SnapShotDB::Record record) {
  if (Glim::GetCheatsManager()->RestoreSnapshot(std::move(record))) return;
  BuildList();
  Warn(kUnreadable);
}

void Page::DeleteSelected() {
  for (const auto& row : *selectedSnapshots) CheatsManager::RemoveSnapshot(row->snapShot);
  // Kept out of the loop, because BuildList clears the very vector that the loop walks.
  BuildList();
}

void Page::CopyComparison() {
  // Two selected rows are compared in the order of their selection, and a single one with the live
  // state. With nothing selected, at(0) throws.
  const auto first = selectedSnapshots->at(0)->snapShot->GetJSON();
  const auto second = selectedSnapshots->size() > 1 ? (*selectedSnapshots)[1]->snapShot->GetJSON()
                                                    : CheatsManager::LiveBackup();
  // Either text can be absent, so both are tested before IsBackup dereferences them.
  if (!first || !second || !SnapShot::IsBackup(*first) || !SnapShot::IsBackup(*second))
    return Warn(kUnreadable);
  engine::Application::SetClipboard(snapComparison::Print(snapComparison::Between(*first, *second)));
  Warn("Copied to clipboard");
}

void Page::Download() {
  const int id = engine::ParseNumber<int>(idToDownload->Text());
  // A server snapshot that is already in the database is not fetched again; the message gives the
  // name it has there.
  if (const auto known = *CheatsManager::SHDB ? (*CheatsManager::SHDB)->ExistServerSnapshot(id) : nullptr) {
    return Warn(fmt::format("The snapshot {} already exist with the name {}", id, known->Name()), "Ok");
  }
  if (!CheatsManager::DownloadSnapshot(idToDownload->Text())) return Warn(kDownloadFailed);
  Warn("Downloading...", "");
  Await(CheatsManager::OnDownloadSetSuccess, "The snapshot was downloaded successfully");
  Await(CheatsManager::OnDownloadSetFail, kDownloadFailed);
}

void Page::Upload() {
  // The list may be rebuilt during the upload and the row destroyed, so the listener below holds
  // the record rather than the row.
  const SnapShotDB::Record record = SnapshotUIElement::LastPressed->snapShot;
  if (!CheatsManager::UploadSnapshot(record.get())) return EndTransfer(kUploadFailed);
  Warn("Uploading...", "");
  CheatsManager::OnUploadSetSuccess.Add(this, [this, record](int id) { OnUploaded(*record, id); });
  Await(CheatsManager::OnUploadSetFail, kUploadFailed);
  // An upload can also end as an update, so those outcomes are awaited too.
  Await(CheatsManager::OnUpdateSetSuccess, "The snapshot was updated successfully");
  Await(CheatsManager::OnUpdateSetFail, "Failed to update snapshot");
}

void Page::OnUploaded(SnapShot& record, int id) {
  // Both are set before EndTransfer, whose new list then shows the id and the mark.
  record.idServer = id;
  record.important = true;
  EndTransfer(fmt::format("The snapshot was uploaded successfully\nSnapshot server ID: {}", id));
  CheatsManager::SaveDB();
}

void Page::Await(engine::Event<>& outcome, const std::string& message) {
  outcome.Add(this, [this, message] { EndTransfer(message); });
}

void Page::EndTransfer(const std::string& message) {
  // All the listeners go, not just the one that was raised: those left over would answer a later
  // transfer as well, with the message of this one.
  CheatsManager::OnUploadSetSuccess.RemoveAllOf(this);
  for (auto* outcome :
       {&CheatsManager::OnUploadSetFail, &CheatsManager::OnUpdateSetSuccess, &CheatsManager::OnUpdateSetFail,
        &CheatsManager::OnDownloadSetSuccess, &CheatsManager::OnDownloadSetFail})
    outcome->RemoveAllOf(this);
  BuildList();
  Warn(message);
}
