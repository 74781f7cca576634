#pragma once

#include "engine/scene/component.h"
#include "online/cloud/cloud_dictionary.h"
#include "online/cloud/cloud_items.h"

/// The whole save store as a cloud record: what was last packed for an upload, or unpacked from a download.
class CloudData : public engine::Component, public IDataCloud {
 public:
  /// Which save to go on with; `User` leaves it to the player.
  enum class Comparison { Nothing, Local, Cloud, User, CloudId };

  static void Describe(engine::Type<CloudData>& type);

  /// The save store's backup text.
  std::string saveManagerData;
  /// The ticks of the upload's moment on the game clock.
  std::string date;
  std::string saveGUID, cloudID;
  CloudItems cloudDatas;

  void Initialize() override;
  std::pair<std::string, std::string> Serialize() const override;
  void Deserialize(std::string_view json) override;

  /// Fills this record from the local save, which it stamps with the present date. Gives the backup text.
  const std::string& UploadLocalDataToCloud();
  /// `User` when the shown items differ, unless both saves carry the same date.
  Comparison CompareSaves() const;

  /// Wipes every preference and the save.
  void ResetData();
  void OnSignOut();

  /// Also logs each item.
  std::string ToString() const;
  void NewToString() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool HoldsLocalValues() const;
  std::int64_t Ticks() const;
};
