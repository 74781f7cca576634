/*
 * Lets settings replace what the host found out about the device, and checks and prints display
 * modes.
 */
#include "engine/host/device.h"

#include "engine/core/enum_names.h"
#include "engine/host/settings.h"

namespace engine {

void Device::Override(const Settings& settings) {
  // The present platform's name is the default, so without the setting it parses back to itself.
  // `Refuse` has to throw, for the next line reads `chosen`.
  const auto chosen = ParseEnum<Platform>(settings.Text("device.platform", EnumName(platform)));
  if (!chosen) settings.Refuse("device.platform", R"("Android", "IOS" or "Desktop")");
  platform = *chosen;
  isEditor = settings.Flag("device.editor", isEditor);
  language = settings.Text("device.language", language);
  country = settings.Text("device.country", country);
  identifier = settings.Text("device.identifier", identifier);
  name = settings.Text("device.name", name);
  model = settings.Text("device.model", model);
  operatingSystem = settings.Text("device.system", operatingSystem);
}

// Clamping changes a side outside 64 to 8192, so both sides must be in range: 32 x 100 fails.
bool DisplayMode::IsSoundSize(Vec2Int size) { return size == glm::clamp(size, kShortestSide, kLongestSide); }

std::string DisplayMode::ToString() const {
  return fmt::format("{} x {} @ {}Hz", size.x, size.y, refreshRate);
}

}  // namespace engine
