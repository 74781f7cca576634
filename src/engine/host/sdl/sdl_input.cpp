/*
 * Translates SDL events into the engine's own and posts them to Input. Handle picks the
 * translation by event type; mouse and touch both end as FingerEvents, with positions scaled to
 * drawable pixels and then passed through Screen::FromDisplay. The map of fingers is the one state
 * that lasts between events.
 */
#include "engine/host/sdl/sdl_input.h"

#include <SDL.h>

#include "engine/host/sdl/sdl_display.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Several SDL keys may share one engine key, as both Enter keys do. A key that is not listed here
// posts nothing from PostKey, though its text still arrives through SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_p, Key::P},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

void PostKey(const SDL_KeyboardEvent& event) {
  const auto* known = std::ranges::find(kKeys, event.keysym.sym, [](auto pair) { return pair.first; });
  if (known == std::end(kKeys)) return;
  // A release carries no modifiers. Presses that SDL repeats for a held key are posted like the
  // first.
  if (event.state == SDL_RELEASED) return Input::Post(KeyRelease{known->second});
  Input::Post(Keystroke{.key = known->second,
                        .control = (event.keysym.mod & KMOD_CTRL) != 0,
                        .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
}

}  // namespace

SdlInput::SdlInput(const SdlDisplay& display) : display_(display) {
  // Otherwise SDL would also report each touch as a mouse event, and one tap would be posted
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front is a tap like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostMouse(event.button.state == SDL_PRESSED ? FingerAction::Down : FingerAction::Up,
                       {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
      return PostMouse(FingerAction::Move, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return PostFinger(FingerAction::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return PostFinger(FingerAction::Move, event.tfinger);
    case SDL_FINGERUP:
      return PostFinger(FingerAction::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      // Typed text comes apart from the key press, so pressing A in a text field can post two
      // keystrokes: one with the key, one with the text.
      return Input::Post(Keystroke{.text = event.text.text});
  }
}

void SdlInput::PostMouse(FingerAction action, Vec2Int windowPosition) const {
  // SDL gives the mouse in window units, which differ from pixels on a high-density display. With
  // a window 800 wide and a drawable 1600 wide, x = 100 becomes 200.
  const Vec2 density = Vec2(display_.DrawableSize()) / Vec2(display_.WindowSize());
  Input::Post(FingerEvent{action, Screen::FromDisplay(Vec2(windowPosition) * density)});
}

void SdlInput::PostFinger(FingerAction action, const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Touch positions run from 0 to 1 across the window, so 0.5 on a drawable 1600 wide is pixel
  // 800.
  const Vec2 pixel = Vec2(event.x, event.y) * Vec2(display_.DrawableSize());
  Input::Post(FingerEvent{action, Screen::FromDisplay(pixel), NumberOf(event.fingerId)});
  // Forgotten only after posting, so that the release still carries the number its press had.
  if (action == FingerAction::Up) fingers_.erase(event.fingerId);
}

// Gives a new finger the lowest free number, while a known finger keeps its own because
// try_emplace leaves an existing entry alone. With 0 and 1 down, lifting 0 lets the next finger be
// 0 again.
int SdlInput::NumberOf(std::int64_t finger) {
  int unused = 0;
  const auto taken = [&unused](const auto& entry) { return entry.second == unused; };
  while (std::ranges::any_of(fingers_, taken)) ++unused;
  return fingers_.try_emplace(finger, unused).first->second;
}

}  // namespace engine
