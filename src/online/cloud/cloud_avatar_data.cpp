/*
 * Mirrors a list of save variables and packs it as one JSON record for the cloud. Enabling
 * registers the record with `CloudManager`, which later calls `Serialize` and `Deserialize`, and
 * then reads the current values.
 */
#include "online/cloud/cloud_avatar_data.h"

#include "engine/core/format.h"
#include "engine/types/field_json.h"
#include "online/cloud/cloud_manager.h"

void CloudAvatarData::Describe(engine::Type<CloudAvatarData>& type) {
  type.Field("avatarDatas", &CloudAvatarData::avatarDatas);
}

void CloudAvatarData::OnEnable() {
  Initialize();
  GetAvatar();
}

void CloudAvatarData::Initialize() { CloudManager::Instance()->Register(this); }

std::pair<std::string, std::string> CloudAvatarData::Serialize() const {
  // The name is the key of this record in the stored blob, so a changed name would no longer find
  // the entry in saves already uploaded.
  return {"CloudAvatarData", engine::ToJson(*this)};
}

void CloudAvatarData::Deserialize(std::string_view json) { engine::FromJsonOverwrite(json, *this); }

void CloudAvatarData::GetAvatar() {
  for (CloudAvatarItemData& item : avatarDatas) item.Reload();
}

std::string CloudAvatarData::ToString() const {
  std::string text = LogName() + ", avatarDatas: ";
  for (int index = 0; const CloudAvatarItemData& item : avatarDatas) {
    text += engine::Format("{0}[{1}] ", "CloudAvatarItemData", index++);
    text += "itemGUID: " + item.itemGUID + ", value: " + item.value.value_or("");
  }
  return text;
}
