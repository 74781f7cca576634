/*
 * Lists the cloud's items beside the device's and lets the player choose which save to keep.
 * `cloudData` must be set before `ShowConflictsResolver` is called. Either button has
 * `CloudManager` carry out the choice, hides the object and then raises `OnUpdateSave` for views
 * that list the items.
 */
#include "online/cloud/views/cloud_difference_manager.h"

#include "engine/ui/controls/button.h"
#include "online/cloud/cloud_data.h"
#include "online/cloud/cloud_manager.h"
#include "online/cloud/local_data.h"
#include "online/cloud/views/item_difference_view.h"

void CloudDifferenceManager::Describe(engine::Type<CloudDifferenceManager>& type) {
  type.Field("cloudData", &CloudDifferenceManager::cloudData)
      .Field("itemPrefab", &CloudDifferenceManager::itemPrefab)
      .Field("localDifferenceParent", &CloudDifferenceManager::localDifferenceParent)
      .Field("cloudDifferenceParent", &CloudDifferenceManager::cloudDifferenceParent)
      .Field("keepCloudSaveButton", &CloudDifferenceManager::keepCloudSaveButton)
      .Field("keepLocalDataButton", &CloudDifferenceManager::keepLocalDataButton);
}

void CloudDifferenceManager::OnEnable() {
  WhileEnabled(keepCloudSaveButton, keepCloudSaveButton->onClick,
               {this, &CloudDifferenceManager::KeepCloudSave});
  WhileEnabled(keepLocalDataButton, keepLocalDataButton->onClick,
               {this, &CloudDifferenceManager::KeepLocalSave});
}

void CloudDifferenceManager::ShowConflictsResolver() {
  GetObject().SetActive(true);
  // Values may have changed since the comparison, so the local side is read again before it is
  // listed.
  LocalData::Instance()->ReloadData();
  ItemDifferenceView::List(cloudData->cloudDatas, itemPrefab, cloudDifferenceParent);
  ItemDifferenceView::List(LocalData::Instance()->localDatas, itemPrefab, localDifferenceParent);
}

void CloudDifferenceManager::KeepCloudSave() {
  // This also reloads the local items, so listeners to `OnUpdateSave` find the values as they are
  // after the restore.
  CloudManager::Instance()->KeepCloudData();
  GetObject().SetActive(false);
  OnUpdateSave.Invoke();
}

void CloudDifferenceManager::KeepLocalSave() {
  // `UploadLocalSave` would be denied: the conflict has barred uploads until the player makes this choice.
  CloudManager::Instance()->UploadDataToCloud();
  GetObject().SetActive(false);
  // The event follows the start of the upload and does not wait for its outcome, which
  // `OnUploadStatusChanged` reports.
  OnUpdateSave.Invoke();
}
