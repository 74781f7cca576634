#pragma once

#include <vector>

#include "online/cloud/i_cloud_save.h"
#include "online/firebase/singleton.h"
#include "online/users/user.h"

class CloudAvatarData;
class CloudData;
class IDataCloud;
namespace Glimmerbark::VeziRivezurev {
class VariableBase;
}

/// Carries the save to and from the signed-in account's back end (docs/accounts.md). Without a back end its
/// operations do nothing, and for a minor its object switches itself off.
class CloudManager : public GlimFirebase::Singleton<CloudManager> {
 public:
  static void Describe(engine::Type<CloudManager>& type);

  static inline engine::Event<CloudUploadStatus> OnUploadStatusChanged;
  static inline engine::Event<CloudDownloadStatus> OnDownloadStatusChanged;
  /// The download belongs to another account than the last upload did.
  static inline engine::Event<> OnDownloadCloudInfo;
  /// A download has been checked.
  static inline engine::Event<> OnCloudManagerSignIn;
  /// The player must choose between this record and the local save.
  static inline engine::Event<engine::Ref<CloudData>> OnConflictResolver;
  engine::Event<> OnDifferentSaves;

  User currentUser;
  bool areDifferentAccounts = false;

  /// The variable that holds the moment of the last upload.
  static Glimmerbark::VeziRivezurev::VariableBase& SaveDate();
  /// Takes the local and avatar items' values from the save store.
  static void ReloadItems();

  bool CanUpload() const { return canUpload; }
  bool SaveChecked() const { return saveChecked; }
  void SetSaveChecked(bool checked) { saveChecked = checked; }
  engine::Ref<CloudData> GetCloudData() const { return cloudData; }
  engine::Ref<CloudAvatarData> GetCloudAvatarData() const { return cloudAvatarData; }

  /// Selects the back end that the preference "AuthProvider" names.
  void SetAuthClass();
  /// The same, giving it, or none.
  engine::Ref<ICloudSave> AuthClass();

  /// Records are packed in the order they first came.
  void Register(engine::Ref<IDataCloud> record);

  void DownloadDataFromCloud();
  /// Throws `JsonError`.
  void SetDownloadedDataToLocal(std::string_view json);
  void KeepCloudData();

  /// Denied unless `CanUpload`.
  void UploadLocalSave();
  /// Also settles a conflict, in favour of the local save.
  void UploadDataToCloud();
  void WriteData();

  void DeleteUser();
  void AfterUserRemoved();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  void CheckSave();
  bool UnpackDownload();
  void JudgeDownload();

  engine::Ref<CloudData> cloudData;
  engine::Ref<CloudAvatarData> cloudAvatarData;
  std::vector<engine::Ref<IDataCloud>> dataClouds;
  engine::Ref<ICloudSave> authClass;
  bool canUpload = false;
  bool saveChecked = false;
};
