/*
 * Sends each operation through `Unsupported`, which logs the signature it is given and returns a
 * default value of the type asked for. No state is kept, so a value that was just saved still
 * reads back as the neutral one.
 */
#include "shell/platform/ios/ios_plugin.h"

#include "engine/core/log.h"

namespace {

template <class Result = void>
Result Unsupported(std::string_view signature) {
  // `Result()` is 0 for an int, false for a bool and empty for a string. With `void`, returning
  // `void()` is valid too, so one template serves them all.
  engine::LogError("{} {}", signature, iOSPlugin::NOT_SUPPORTED);
  return Result();
}

}  // namespace

void iOSPlugin::ShowAlert(std::string_view, std::string_view) { Unsupported("ShowAlert(title, message)"); }

void iOSPlugin::ShowAlertConfirmation(std::string_view, std::string_view) {
  Unsupported("ShowAlertConfirmation(title, message)");
}

void iOSPlugin::ShareMessage(std::string_view, std::string_view) { Unsupported("ShareMessage(title, url)"); }

void iOSPlugin::GetBatteryLevel() { Unsupported("GetBatteryLevel()"); }

// The 0 is only the default of `int` and tells nothing about the battery.
int iOSPlugin::GetBatteryStatus() { return Unsupported<int>("GetBatteryStatus()"); }

std::string iOSPlugin::iCloudGetValue(std::string_view) {
  return Unsupported<std::string>("iCloudGetValue(key)");
}

int iOSPlugin::iCloudGetIntValue(std::string_view) { return Unsupported<int>("iCloudGetIntValue(key)"); }

bool iOSPlugin::iCloudGetBoolValue(std::string_view) { return Unsupported<bool>("iCloudGetBoolValue(key)"); }

bool iOSPlugin::iCloudSaveValue(std::string_view, std::string_view) {
  return Unsupported<bool>("iCloudSaveValue(key, value)");
}

bool iOSPlugin::iCloudSaveIntValue(std::string_view, int) {
  return Unsupported<bool>("iCloudSaveIntValue(key, value)");
}

bool iOSPlugin::iCloudSaveBoolValue(std::string_view, bool) {
  return Unsupported<bool>("iCloudSaveBoolValue(key, value)");
}
