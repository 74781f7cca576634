#pragma once

#include <functional>
#include <span>

#include "engine/input/input_event.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. The mouse is finger 0 while its left button is down. However brief a touch is, it
/// has one frame as `Began`, at the place of the press, and a later one as `Ended` or `Canceled`.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// The movement since the last frame.
  Vec2 delta;
  /// Decided before the UI has heard of the press, so it holds even if the press closes what it hit.
  bool beganOverUi = false;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player did since the last frame. It stands still within a frame. Positions are screen pixels from
/// the bottom left.
class Input {
 public:
  /// In the order they came down, with those lifted in this frame.
  static std::span<const Touch> Touches();

  /// Where the finger that came down last is, or the mouse has moved to since.
  static Vec2 PointerPosition();
  /// Whether any finger came down in this frame; the pointer is then at the place of that press.
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();

  /// Steps of the mouse wheel; away from the player is positive.
  static float Wheel();

  /// Whether the key went down in this frame. A held key's repeats do not count.
  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  /// For editing text: this frame's key presses with their repeats, and what was typed, in order.
  static std::span<const Keystroke> Keystrokes();

  /// Whether UI that takes presses lies at that position; never, until the UI has set its probe.
  static bool IsOverUi(Vec2 position);
  static void SetUiProbe(std::function<bool(Vec2)> probe);

  /// The one way in, for the window, the driver and replays alike. Events take effect in order, from the next
  /// frame; one that would hide an earlier one from the game waits for a further frame.
  static void Post(InputEvent event);
  /// Whether posted events are still waiting for a frame.
  static bool HasPending();
};

}  // namespace engine
