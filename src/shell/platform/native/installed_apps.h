#pragma once

#include <string_view>

/// Whether another app is on the device. Those are the packages in the setting "device.installedApps",
/// between commas.
bool IsAppInstalled(std::string_view packageName);
