/*
 * Gathers what the driver reports about the running game and keeps no state of its own. LookAtGame
 * fills one View in steps: scene, interface, windows and pop-ups, dialogue, then the puzzle. A
 * missing menu controller, pop-up controller or level leaves its lists empty instead of failing
 * the whole look. The save functions find their variable by collection and name on each call, and
 * AppendNewEvents moves events from the local analytics into the caller's writer.
 */
#include "drive/inspection.h"

#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"
#include "flowkit/menu/menu_dialog.h"
#include "flowkit/say/say_dialog.h"
#include "foundation/locator/glim.h"
#include "foundation/save/save_manager.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"
#include "services/analytics/local/local_analytics.h"
#include "shell/popups/popup_navigation_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"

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

/// Both from the bottom to the top.
void LookAtWindowsAndPopups(View& view) {
  if (const auto menus = VantorFramework::MenuController::Instance()) {
    for (const auto window : menus->MenuSystem()->ShownWindows()) view.windows.push_back(window->ID());
  }
  if (const auto popups = Glim::PopUp()) {
    for (const auto popup : popups->NavigationStack()) view.popups.push_back(popup->PopupName());
  }
}

// The reference points into the tile's template, so copy the name if it must outlive that. The
// tile needs its data and template set.
const std::string& KindOf(const TileBehavior& tile) { return tile.GetTileData()->tileTemplate->Name(); }

void LookAtPuzzle(View& view) {
  const auto level = ILevelController::Current();
  // Outside a level there is no board to read, and both `tiles` and `dock` stay empty.
  if (!level) return;
  for (const auto tile : level->GetActiveTiles(false)) {
    // This one point serves twice: the interface test takes it as it is, while the reported
    // position is first converted to display pixels.
    const auto screen = engine::Camera::Main()->WorldToScreenPoint(tile->GetTransform().Position());
    const auto pixel = PixelAt(screen);
    const auto effect = tile->Effect() ? tile->Effect()->EffectType() : Pipkin::TileEffectType::None;
    view.tiles.push_back({KindOf(*tile), tile->LayerID(), tile->TakesTap(), engine::Input::IsOverUi(screen),
                          engine::EnumName(effect), pixel.x, pixel.y});
  }
  for (const auto element : level->Dock()->Elements())
    view.dock.push_back(KindOf(*element.As<TileBehavior>()));
}

bool IsDialogueShowing() {
  // A menu dialog counts as soon as one is found, but a say dialog must also report that it is
  // showing.
  return engine::FindComponent<Flowkit::MenuDialog>() ||
         std::ranges::any_of(engine::FindComponents<Flowkit::SayDialog>(), &Flowkit::SayDialog::IsShowing);
}

}  // namespace

View LookAtGame() {
  View view;
  view.scene = engine::Scenes::Active()->Name();
  LookAtUi(view);
  LookAtWindowsAndPopups(view);
  view.dialogue = IsDialogueShowing();
  LookAtPuzzle(view);
  return view;
}

std::optional<std::string> ReadPreference(const std::string& key) {
  return engine::Preferences::GetAsText(key);
}

std::optional<std::string> ReadSaved(const std::string& collection, const std::string& name) {
  const VariableBase* variable = SaveManager::GetPersistentVariableBase(collection, name);
  // An unknown variable gives none, which a caller can tell apart from a variable whose text is
  // empty.
  return variable ? std::optional(variable->Value()) : std::nullopt;
}

void WriteSaved(const std::string& collection, const std::string& name, const std::string& text) {
  VariableBase* variable = SaveManager::GetPersistentVariableBase(collection, name);
  if (!variable) throw std::runtime_error(fmt::format("there is no save variable {}/{}", collection, name));
  // The text is checked against the variable's own type before anything is stored, so a refused
  // write leaves the old value in place. Both failures are thrown as errors that name the
  // collection and the variable.
  if (!Glimmerbark::VeziRivezurev::PersistentTypeData::IsReadable(text, variable->IdType())) {
    throw std::runtime_error(fmt::format("{}/{} cannot hold \"{}\"", collection, name, text));
  }
  variable->SetValueText(text);
}

void AppendNewEvents(const engine::Writer& events) {
  for (const services::AnalyticsEvent& event : services::Get<services::LocalAnalytics>().TakeEvents()) {
    // Each event gets an element of its own in the writer; without new events nothing is appended.
    engine::Codec<services::AnalyticsEvent>::Write(events.Append(), event);
  }
}

}  // namespace drive
