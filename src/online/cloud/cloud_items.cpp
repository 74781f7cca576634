/*
 * Reads item values from the save store, by variable GUID, and prints items and whole saves as
 * text.
 */
#include "online/cloud/cloud_items.h"

#include "engine/core/format.h"
#include "engine/render/sprites/sprite.h"
#include "foundation/save/save_manager.h"

void CloudAvatarItemData::Describe(engine::Type<CloudAvatarItemData>& type) {
  type.Field("itemGUID", &CloudAvatarItemData::itemGUID).Field("value", &CloudAvatarItemData::value);
}

void CloudAvatarItemData::Reload() {
  const VariableBase* variable = SaveManager::GetPersistentVariableBase(itemGUID);
  // No variable gives no value rather than an empty text, so a comparison of two items tells the
  // two cases apart, though `ToString` prints them alike.
  value = variable ? std::optional(variable->Value()) : std::nullopt;
}

void CloudItemsData::Describe(engine::Type<CloudItemsData>& type) {
  type.Base<CloudAvatarItemData>()
      .Field("icon", &CloudItemsData::icon)
      .Field("lexiwellID", &CloudItemsData::lexiwellID);
}

std::string CloudItemsData::ToString() const {
  // The icon may be null, so it is tested before its name is asked for.
  return engine::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "itemGUID", itemGUID, "value",
                        value.value_or(""), "icon", icon ? icon->Name() : "", "lexiwellID", lexiwellID);
}

std::string CloudSaveData::ToString() const {
  // Both lists appear only as their sizes: three items print as "cloudDatas: 3".
  return engine::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "saveManagerData",
                        saveManagerData, "date", date, "saveGUID", saveGUID, "cloudID", cloudID, "cloudDatas",
                        cloudDatas.size(), "avatarDatas", avatarDatas.size());
}
