/*
 * Passes an upload to `PlayGamesManager` and translates its two outcomes into an upload status.
 * That class ignores the call, so neither status is reported.
 */
#include "online/cloud/google/google_authentication_manager.h"

#include "engine/core/log.h"
#include "online/cloud/google/play_games_manager.h"

void GoogleAuthenticationManager::UploadData(const std::string& rawData,
                                             engine::Callback<CloudUploadStatus> OnUploadStatusChanged) {
  // The text and callback are captured by value, because an outcome could arrive after `rawData`
  // has gone.
  const auto stored = [rawData, OnUploadStatusChanged] {
    engine::LogError("<b><color=red>Success Saving in Cloud: {}</color></b>", rawData);
    OnUploadStatusChanged(CloudUploadStatus::UploadSuccess);
  };
  const auto failed = [OnUploadStatusChanged] {
    engine::Log("Error Saving");
    OnUploadStatusChanged(CloudUploadStatus::UploadFailed);
  };
  PlayGamesManager::SaveDataToPlayGamesCloud(rawData, {this, stored}, {this, failed});
}
