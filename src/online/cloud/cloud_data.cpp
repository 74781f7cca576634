/*
 * Packs the whole save into one cloud record, and judges whether a downloaded record agrees with
 * the local save. An upload stamps the save store and the record with one date and then takes the
 * backup text. A download overwrites the fields, after which `CompareSaves` looks at that date
 * first and at the items' values second. The local items live in `LocalData` and must be reloaded
 * before they are compared or packed.
 */
#include "online/cloud/cloud_data.h"

#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/save/save_manager.h"
#include "online/cloud/cloud_manager.h"
#include "online/cloud/local_data.h"

using engine::Log;

namespace {

void LogDates(std::int64_t cloud, std::int64_t local) {
  for (int time = 0; time < 2; ++time) Log("lastSaveDateString: {}", local);
  Log("dateProp: {}", cloud);
  if (cloud == local) Log("date cloud mayor : {} == {}", cloud, local);
  if (cloud > local) Log("date cloud mayor : {} > {}", cloud, local);
  if (cloud < local) Log("date cloud minor : {} < {}", cloud, local);
}

}  // namespace

void CloudData::Describe(engine::Type<CloudData>& type) {
  type.Field("saveManagerData", &CloudData::saveManagerData)
      .Field("date", &CloudData::date)
      .Field("saveGUID", &CloudData::saveGUID)
      .Field("cloudID", &CloudData::cloudID)
      .Field("cloudDatas", &CloudData::cloudDatas);
}

void CloudData::OnEnable() {
  Initialize();
  CloudManager::OnDownloadStatusChanged.Add(this, [](CloudDownloadStatus status) {
    if (status != CloudDownloadStatus::DownloadSuccess) return;
    Log(" - OnUploadSucess");
    CloudManager::ReloadItems();
  });
  CloudManager::OnDownloadCloudInfo.Add(this, [] { Log(" - OnDownloadCloudInfo"); });
}

void CloudData::OnDisable() {
  CloudManager::OnDownloadStatusChanged.RemoveAllOf(this);
  CloudManager::OnDownloadCloudInfo.RemoveAllOf(this);
}

void CloudData::Initialize() { CloudManager::Instance()->Register(this); }

std::pair<std::string, std::string> CloudData::Serialize() const {
  return {"CloudData", engine::ToJson(*this)};
}

void CloudData::Deserialize(std::string_view json) {
  engine::FromJsonOverwrite(json, *this);
  // A null entry becomes an item without a value, because `HoldsLocalValues` and `ToString`
  // dereference each entry untested. Such an item still differs from a local one that has a value.
  for (auto& item : cloudDatas) {
    if (!item) item = std::make_shared<CloudItemsData>();
  }
}

const std::string& CloudData::UploadLocalDataToCloud() {
  Log(" - UploadLocalDataToCloud");
  LocalData::Instance()->ReloadData();
  // This copies pointers, not items: until either list is replaced, a reload of the local items
  // changes this record's items too.
  cloudDatas = LocalData::Instance()->localDatas;
  if (saveGUID.empty()) saveGUID = engine::Guid::NewGuid().ToString();
  if (cloudID.empty()) {
    cloudID = CloudManager::Instance()->currentUser.uid;
    SaveManager::SetPersistentVariable("System", "CloudID", cloudID);
  }
  // One reading of the clock goes into both `date` and `SaveDate`. Two readings could differ by
  // some ticks, and `CompareSaves` would then not recognise its own upload.
  const auto now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  date = std::to_string(now.Ticks());
  Log(" - UploadLocalDataToCloud, SaveDate: " + date);
  SaveManager::SetPersistentVariable("System", "SaveDate", now);
  SaveManager::SetPersistentVariable("System", "Hash", saveGUID);
  SaveManager::SerializeIfDirty();
  // The backup comes after the variables are set, so that its text can carry the same date and
  // hash as the record. The result refers to the member and follows its later changes.
  return saveManagerData = SaveManager::MakeBackup();
}

CloudData::Comparison CloudData::CompareSaves() const {
  Log(" - CompareSaves");
  CloudManager::ReloadItems();
  const VariableBase& saveDate = CloudManager::SaveDate();
  const std::int64_t cloud = Ticks();
  // Without a saved date the cloud's ticks stand in, for the log alone: with cloud 500 both read
  // 500, yet `sameUpload` stays false and the items decide.
  const std::int64_t local = saveDate.saved() ? saveDate.GetValue<engine::DateTime>().Ticks() : cloud;
  LogDates(cloud, local);
  // A device that has never uploaded shares no date with the cloud, and must not overwrite it unasked.
  const bool sameUpload = saveDate.saved() && cloud == local;
  return sameUpload || HoldsLocalValues() ? Comparison::Local : Comparison::User;
}

bool CloudData::HoldsLocalValues() const {
  const CloudItems& local = LocalData::Instance()->localDatas;
  const auto sameValue = [](const auto& one, const auto& other) { return one->value == other->value; };
  // Items are paired by position and only their values count. Local {5, 7} against cloud {5, 7, 9}
  // reaches the local end and gives true; against cloud {5} it stops at the 7 and gives false. An
  // empty local list gives true.
  return std::ranges::mismatch(local, cloudDatas, sameValue).in1 == local.end();
}

std::int64_t CloudData::Ticks() const {
  const auto ticks = engine::TryParseNumber<std::int64_t>(date);
  if (!ticks && !date.empty()) Log("Error parsing date: ({})", date);
  return ticks.value_or(0);
}

void CloudData::ResetData() {
  Log(" - ResetData");
  engine::Preferences::DeleteAll();
  SaveManager::RestartCollection();
  CloudManager::ReloadItems();
}

void CloudData::OnSignOut() {
  Log(" - OnSignOut");
  CloudManager::Instance()->areDifferentAccounts = false;
  // With these empty, the next upload makes a new GUID and takes the uid of the user then signed
  // in.
  saveManagerData = date = saveGUID = cloudID = "";
  cloudDatas.clear();
  CloudManager::ReloadItems();
}

std::string CloudData::ToString() const {
  for (int index = 0; const auto& item : cloudDatas)
    engine::LogError("cloudData {0}: {1}", index++, item->ToString());
  return "date: " + date + ", saveGUID: " + saveGUID + ", cloudID: " + cloudID;
}

void CloudData::NewToString() const { engine::LogError(ToString()); }
