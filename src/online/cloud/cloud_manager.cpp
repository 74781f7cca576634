/*
 * Moves the save between the device and the back end of the signed-in account, and bars uploads
 * while the two disagree. Records register themselves; an upload fills them and packs them by
 * name, and a download hands each its entry back. A successful download then goes through
 * `CheckSave`, which unpacks it, compares it and either opens uploads or raises
 * `OnConflictResolver`. `canUpload` carries that verdict to later uploads, and `saveChecked` keeps
 * the check from running again until it is reset.
 */
#include "online/cloud/cloud_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "foundation/save/save_manager.h"
#include "online/cloud/cloud_avatar_data.h"
#include "online/cloud/cloud_data.h"
#include "online/cloud/google/google_authentication_manager.h"
#include "online/cloud/local_data.h"
#include "online/firebase/firebase_manager.h"

using engine::Log;
using engine::LogError;
using engine::ToText;

void CloudManager::Describe(engine::Type<CloudManager>& type) {
  type.Field("cloudData", &CloudManager::cloudData).Field("cloudAvatarData", &CloudManager::cloudAvatarData);
}

VariableBase& CloudManager::SaveDate() {
  if (VariableBase* variable = SaveManager::GetPersistentVariableBase("System", "SaveDate")) return *variable;
  throw engine::ContentError("The cloud save needs the variable System/SaveDate");
}

void CloudManager::ReloadItems() {
  LocalData::Instance()->ReloadData();
  CloudAvatarData::Instance()->GetAvatar();
}

void CloudManager::OnEnable() {
  Log(" - CloudManager enabled");
  SaveDate().ChangeVariableEvent.Add(this, [] { Log("*** +++ SaveDate has changed +++ ***"); });
  GetObject().SetActive(FirebaseManager::IsEnabled());
}

void CloudManager::OnDisable() { SaveDate().ChangeVariableEvent.RemoveAllOf(this); }

void CloudManager::OnAppPause(bool paused) {
  Log(" - CloudManager paused: " + ToText(paused));
  // On return to the foreground the next download is compared afresh; otherwise `CheckSave` would
  // return at once.
  if (!paused) saveChecked = false;
}

void CloudManager::SetAuthClass() {
  const std::string provider = engine::Preferences::GetString("AuthProvider");
  // Cleared first, so that a changed provider leaves no earlier back end selected. "apple.com"
  // also ends with none, but is not logged as invalid.
  authClass = nullptr;
  if (provider == "google.com") {
    authClass = GlimAuthenticationManager::Instance()->GoogleAuthenticationManager.get();
  } else if (provider != "apple.com") {
    LogError(provider + " is not a valid AuthProvider");
  }
}

engine::Ref<ICloudSave> CloudManager::AuthClass() {
  SetAuthClass();
  return authClass;
}

void CloudManager::Register(engine::Ref<IDataCloud> record) {
  if (std::ranges::count(dataClouds, record) == 0) dataClouds.push_back(record);
}

void CloudManager::DownloadDataFromCloud() {
  if (!AuthClass()) return;
  canUpload = true;
  // Listeners hear the status before the check starts, so `OnCloudManagerSignIn` comes after it.
  // Any status but success ends here.
  authClass->DownloadData({this, [this](CloudDownloadStatus status) {
                             OnDownloadStatusChanged.Invoke(status);
                             if (status == CloudDownloadStatus::DownloadSuccess) CheckSave();
                           }});
}

void CloudManager::SetDownloadedDataToLocal(std::string_view json) {
  const auto entries = CloudDictionary::FromJson(json).ToDictionary();
  for (const auto record : dataClouds) {
    // Nothing removes a record from the list, so empty references are skipped. A record without an
    // entry in the blob keeps its fields.
    if (!record) continue;
    if (const auto entry = entries.find(record->Serialize().first); entry != entries.end())
      record->Deserialize(entry->second);
  }
}

void CloudManager::CheckSave() {
  Log("CheckSave");
  if (saveChecked) return Log("Save: Equal");
  if (!UnpackDownload()) return;
  const std::string savedUID = SaveManager::GetPersistentVariable("System", "CloudID", std::string());
  // A save with no `CloudID` reads as an empty text, so uid "u1" counts as a different account
  // there too. The flag is only raised here; `CloudData::OnSignOut` lowers it.
  if (!currentUser.uid.empty() && currentUser.uid != savedUID) {
    Log(" - savedUID != currentUser.uid");
    areDifferentAccounts = true;
    OnDownloadCloudInfo.Invoke();
  }
  JudgeDownload();
  // Set before the event, so that its listeners see a checked save. An unreadable download returns
  // earlier and can be checked again.
  saveChecked = true;
  OnCloudManagerSignIn.Invoke();
}

bool CloudManager::UnpackDownload() {
  try {
    SetDownloadedDataToLocal(currentUser.raw);
    return true;
  } catch (const engine::JsonError& error) {
    LogError("The cloud save cannot be read: {}", error.what());
    // Records are overwritten one after another, so an error may come when some have already
    // changed. The emptied list cannot pass for a downloaded one.
    cloudData->cloudDatas.clear();
    canUpload = false;  // What could not be compared is not overwritten.
    return false;
  }
}

void CloudManager::JudgeDownload() {
  // Uploads are barred before the conflict is announced, and stay so until one side is chosen or
  // another download is requested.
  canUpload = cloudData->CompareSaves() != CloudData::Comparison::User;
  if (canUpload) return Log("CloudManager, Data match. CAN UPLOAD");
  LogError("CloudManager, Data does not match. Show Popup ERROR of SYNC");
  OnConflictResolver.Invoke(cloudData);
}

void CloudManager::KeepCloudData() {
  Log(" - KeepCloudData");
  // If the backup cannot be restored, `canUpload` keeps its value, so a conflict goes on barring
  // uploads.
  if (SaveManager::RestoreBackup(cloudData->saveManagerData)) canUpload = true;
  ReloadItems();
}

void CloudManager::UploadLocalSave() {
  Log(" - UploadLocalSave, CanUpload: " + ToText(canUpload));
  canUpload ? UploadDataToCloud() : OnUploadStatusChanged.Invoke(CloudUploadStatus::UploadDenied);
}

void CloudManager::UploadDataToCloud() {
  Log(" - SaveDataInCloud");
  if (!AuthClass()) return;
  // The old value is not tested, which is how choosing the local save lifts the bar.
  // `UploadLocalSave` makes that test for ordinary uploads.
  canUpload = true;
  // Both records are filled before the loop, since `Serialize` packs whatever their fields hold.
  cloudData->UploadLocalDataToCloud();
  cloudAvatarData->GetAvatar();
  CloudDictionary::Dictionary records;
  for (const auto record : dataClouds) {
    if (!record) continue;
    const auto [name, json] = record->Serialize();
    records.try_emplace(name, json);
  }
  authClass->UploadData(engine::ToJson(CloudDictionary(records)),
                        [](CloudUploadStatus status) { OnUploadStatusChanged.Invoke(status); });
}

void CloudManager::WriteData() {
  const bool online = CloudUtils::InternetAvailable();
  Log(" - WriteData");
  Log(" - CanUpload: {}, CloudUtils.InternetAvailable(): {}", ToText(canUpload), ToText(online));
  // A barred upload ends silently here, whereas `UploadLocalSave` called directly reports
  // `UploadDenied`.
  if (canUpload && online) UploadLocalSave();
}

void CloudManager::DeleteUser() {
  if (AuthClass()) authClass->DeleteData({}, {});
}

void CloudManager::AfterUserRemoved() {
  Log("AfterUserRemoved");
  engine::Preferences::DeleteKey(User::kDeviceIdKey);
  Log(LogName() + " - User deleted successfully");
  canUpload = false;
}
