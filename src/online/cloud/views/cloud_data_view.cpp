/*
 * Shows the local items and turns button presses into calls on `CloudManager`. The screen does not
 * wait for results: it listens to the manager's events and lists the items again when an upload
 * succeeds, a download has been checked or a conflict is settled. A conflict is handed to
 * `CloudDifferenceManager`, whose `OnUpdateSave` leads back here.
 */
#include "online/cloud/views/cloud_data_view.h"

#include "engine/core/culture.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "online/cloud/cloud_manager.h"
#include "online/cloud/local_data.h"
#include "online/cloud/views/cloud_difference_manager.h"
#include "online/cloud/views/item_difference_view.h"
#include "online/firebase/firebase_manager.h"
#include "online/sign_in/auth_view_controller.h"

void CloudDataView::Describe(engine::Type<CloudDataView>& type) {
  type.Field("authViewController", &CloudDataView::authViewController)
      .Field("cloudDifferenceManager", &CloudDataView::cloudDifferenceManager)
      .Field("userID", &CloudDataView::userID)
      .Field("date", &CloudDataView::date)
      .Field("logoutButton", &CloudDataView::logoutButton)
      .Field("uploadSave", &CloudDataView::uploadSave)
      .Field("deleteAccount", &CloudDataView::deleteAccount)
      .Field("itemPrefab", &CloudDataView::itemPrefab)
      .Field("content", &CloudDataView::content);
}

void CloudDataView::OnEnable() {
  // Only adults get the sign-in handler; the cloud events and buttons below are connected for
  // everyone.
  if (CloudUtils::IsUserAdult()) {
    const auto account = FirebaseManager::Instance();
    WhileEnabled(account, account->OnLoginSuccess, {this, &CloudDataView::OnSignIn});
  }
  ListenToCloud();
  WhileEnabled(logoutButton, logoutButton->onClick, {this, &CloudDataView::OnLogoutButton});
  WhileEnabled(uploadSave, uploadSave->onClick, {this, &CloudDataView::UploadSave});
  WhileEnabled(deleteAccount, deleteAccount->onClick, {this, &CloudDataView::RemoveAccount});
}

void CloudDataView::ListenToCloud() {
  const auto onUpload = [this](CloudUploadStatus status) {
    // A denied or failed upload leaves the date and the list as they are.
    if (status == CloudUploadStatus::UploadSuccess) UpdateInfo();
  };
  WhileEnabled(CloudManager::OnUploadStatusChanged, {this, onUpload});
  WhileEnabled(CloudManager::OnDownloadCloudInfo, {this, &CloudDataView::UpdateInfo});
  WhileEnabled(CloudManager::OnCloudManagerSignIn, {this, &CloudDataView::ShowCurrentItems});
  WhileEnabled(CloudManager::OnConflictResolver, {this, &CloudDataView::ShowDifferenceManager});
  WhileEnabled(CloudDifferenceManager::OnUpdateSave, {this, &CloudDataView::ShowCurrentItems});
}

void CloudDataView::OnSignIn() {
  authViewController->SwitchToCloudDataView();
  // The download may finish later, so `UpdateInfo` shows the values at hand;
  // `OnCloudManagerSignIn` brings a new listing once the check is done.
  CloudManager::Instance()->DownloadDataFromCloud();
  UpdateInfo();
}

void CloudDataView::OnSignOut() { userID->text = "Unauthorized"; }

void CloudDataView::UpdateInfo() {
  date->text = engine::DateTime::Now().ToString(engine::Culture::Invariant());
  ShowCurrentItems();
}

void CloudDataView::ShowCurrentItems() {
  // The items are listed as they stand, without a reload. `CompareSaves`, `KeepCloudData` and an
  // upload have each reloaded them before their events lead here.
  ItemDifferenceView::List(LocalData::Instance()->localDatas, itemPrefab, content);
}

void CloudDataView::ShowDifferenceManager(engine::Ref<CloudData> cloudData) {
  // The record must be set first, because `ShowConflictsResolver` reads its items at once.
  cloudDifferenceManager->cloudData = cloudData;
  cloudDifferenceManager->ShowConflictsResolver();
}

void CloudDataView::OnLogoutButton() {
  // Without this, the download after the next sign-in would be taken as already checked and never
  // compared.
  CloudManager::Instance()->SetSaveChecked(false);
  authViewController->SwitchToSignUpScreen();
}

// During an unsettled conflict this ends in `UploadDenied`, and the screen stays unchanged.
void CloudDataView::UploadSave() { CloudManager::Instance()->UploadLocalSave(); }

void CloudDataView::RemoveAccount() { CloudManager::Instance()->DeleteUser(); }
