#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// Escape is the back key. The letters are those of the editing shortcuts.
enum class Key {
  None,
  Escape,
  Return,
  Tab,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Keypad0,
  A,
  C,
  P,
  V,
  X,
};

/// A key going down or repeating, or, with `Key::None`, typed text.
struct Keystroke {
  Key key = Key::None;
  /// UTF-8.
  std::string text;
  bool control = false;
  bool shift = false;
};

struct KeyRelease {
  Key key = Key::None;
};

enum class FingerAction { Down, Move, Up, Cancel };

/// A move of a finger that is not down is the mouse hovering.
struct FingerEvent {
  FingerAction action = FingerAction::Down;
  Vec2 position;
  int fingerId = 0;
};

struct WheelEvent {
  float steps = 0;
};

/// Cancels every touch and releases every key: the game is about to stop hearing of them.
struct InputLost {};

using InputEvent = std::variant<FingerEvent, Keystroke, KeyRelease, WheelEvent, InputLost>;

}  // namespace engine
