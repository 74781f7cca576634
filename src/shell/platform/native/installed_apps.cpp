#include "shell/platform/native/installed_apps.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"

bool IsAppInstalled(std::string_view packageName) {
  const std::string list = engine::Application::GetSettings().Text("device.installedApps");
  const auto packages = engine::SplitAtAny(list, ", ", engine::EmptyPieces::Drop);
  return std::ranges::find(packages, packageName) != packages.end();
}
