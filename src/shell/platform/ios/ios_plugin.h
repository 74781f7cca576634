#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// The bridge to iOS alerts, sharing, the battery and the cloud's key-value store. This build has no native
/// side: each operation but the last two logs an error that says so, and gives a neutral value.
class iOSPlugin : public engine::Component {
 public:
  static constexpr const char* NOT_SUPPORTED = "not supported on this platform";

  static void ShowAlert(std::string_view title, std::string_view message);
  static void ShowAlertConfirmation(std::string_view title, std::string_view message);
  static void ShareMessage(std::string_view title, std::string_view url);
  static void GetBatteryLevel();
  static int GetBatteryStatus();

  static std::string iCloudGetValue(std::string_view key);
  static int iCloudGetIntValue(std::string_view key);
  static bool iCloudGetBoolValue(std::string_view key);
  static bool iCloudSaveValue(std::string_view key, std::string_view value);
  static bool iCloudSaveIntValue(std::string_view key, int value);
  static bool iCloudSaveBoolValue(std::string_view key, bool value);

  static void DeleteiCloudData() {}
  static void ForceSynciCloudData() {}
};
