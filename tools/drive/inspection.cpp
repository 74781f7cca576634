#include "drive/inspection.h"

#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"

namespace drive {

View LookAtGame() {
  View view;
  view.scene = engine::Scenes::Active()->Name();
  return view;
}

std::optional<std::string> ReadPreference(const std::string& key) {
  return engine::Preferences::GetAsText(key);
}

std::optional<std::string> ReadSaved(const std::string&, const std::string&) { return std::nullopt; }

void WriteSaved(const std::string& collection, const std::string& name, const std::string&) {
  throw std::runtime_error(fmt::format("there is no save variable {}/{}", collection, name));
}

void AppendNewEvents(const engine::Writer&) {}

}  // namespace drive
