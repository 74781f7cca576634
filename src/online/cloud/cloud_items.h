#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/type.h"

namespace engine {
class Sprite;
}

/// The text of one save variable.
struct CloudAvatarItemData {
  static void Describe(engine::Type<CloudAvatarItemData>& type);

  std::string itemGUID;
  /// None when there is no such variable.
  std::optional<std::string> value;

  /// Takes the value from the save store.
  void Reload();
};

/// One that the views show.
struct CloudItemsData : CloudAvatarItemData {
  static void Describe(engine::Type<CloudItemsData>& type);

  engine::Ref<engine::Sprite> icon;
  /// The text key of its name.
  std::string lexiwellID;

  std::string ToString() const;
};

/// Two lists may hold the same items. None is null.
using CloudItems = std::vector<std::shared_ptr<CloudItemsData>>;

/// Both cloud records in one, for a back end that wants them so.
struct CloudSaveData {
  std::string saveManagerData, date, saveGUID, cloudID;
  CloudItems cloudDatas;
  std::vector<CloudAvatarItemData> avatarDatas;

  std::string ToString() const;
};
