/*
 * Switches objects on and off for authored calls, and checks in its frame update whether the back
 * key should hide one.
 */
#include "shell/props/hide_show_go.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/events/player_action.h"

using namespace engine;

void HideShowGO::Describe(Type<HideShowGO>& type) {
  type.Field("goToHideOnEscape", &HideShowGO::goToHideOnEscape)
      .Operation("ShowGO", &HideShowGO::ShowGO)
      .Operation("HideGo", &HideShowGO::HideGo)
      .Operation("Show", &HideShowGO::Show)
      .Operation("Hide", &HideShowGO::Hide);
}

void HideShowGO::OnFrame() {
  if (!goToHideOnEscape || !Input::KeyPressed(Key::Escape)) return;
  // Lives to the end of the method, so HideGo runs within its lifetime.
  const engine::PlayerAction asked;
  HideGo();
}
