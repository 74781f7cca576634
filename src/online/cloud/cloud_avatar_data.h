#pragma once

#include "online/cloud/cloud_dictionary.h"
#include "online/cloud/cloud_items.h"
#include "online/firebase/singleton.h"

/// The save variables that make up the player's avatar, as a cloud record.
class CloudAvatarData : public GlimFirebase::Singleton<CloudAvatarData>, public IDataCloud {
 public:
  static void Describe(engine::Type<CloudAvatarData>& type);

  std::vector<CloudAvatarItemData> avatarDatas;

  void Initialize() override;
  std::pair<std::string, std::string> Serialize() const override;
  void Deserialize(std::string_view json) override;

  /// Takes the values from the save store.
  void GetAvatar();
  void ClearData() { avatarDatas.clear(); }
  std::string ToString() const;

 private:
  void OnEnable() override;
  void OnDisable() override { GetAvatar(); }
};
