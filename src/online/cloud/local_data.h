#pragma once

#include "online/cloud/cloud_items.h"
#include "online/firebase/singleton.h"

/// The items by which a player tells two saves apart, with this device's values.
class LocalData : public GlimFirebase::Singleton<LocalData> {
 public:
  static void Describe(engine::Type<LocalData>& type) { type.Field("localDatas", &LocalData::localDatas); }

  CloudItems localDatas;

  void ReloadData() {
    for (const auto& item : localDatas) item->Reload();
  }

 private:
  void OnEnable() override { ReloadData(); }
  void OnDisable() override { ReloadData(); }
};
