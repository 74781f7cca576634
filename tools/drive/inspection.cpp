#include "drive/inspection.h"

#include "engine/preferences/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"

namespace drive {
namespace {

engine::Vec2Int PixelAt(engine::Vec2 screenPosition) {
  return glm::round(engine::Screen::ToDisplay(screenPosition));
}

void LookAtUi(View& view) {
  view.texts = engine::VisibleTexts();
  for (const engine::ReachableButton& button : engine::ReachableButtons()) {
    const auto pixel = PixelAt(button.position);
    view.buttons.push_back({button.object->Name(), button.text, pixel.x, pixel.y});
  }
}

}  // namespace

View LookAtGame() {
  View view;
  view.scene = engine::Scenes::Active()->Name();
  LookAtUi(view);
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
