#pragma once

#include <array>

#include "engine/scene/per_world.h"
#include "engine/ui/events/input_module.h"

/// Two fingers for the macro player. They enter the game where real ones do, so from the next frame on the
/// UI, the tiles and the camera all feel them. Real fingers keep working.
class VirtualTouch : public engine::InputModule {
 public:
  struct Finger {
    engine::Vec2 position;
    engine::Vec2 deltaPosition;
    float radius;
  };

  static const std::array<Finger, 2>& Touches() { return *touches; }
  /// How many are held down.
  static int TouchCount() { return *touchCount; }
  static const Finger& GetTouch(int i) { return touches->at(i); }

  /// What the UI made of each finger's last press or release.
  std::array<engine::PointerEvent, 2> pointersData;

  void TapAt(int i, float x, float y, bool pressed);
  /// Presses, closes in on `end` a little faster with each frame, and releases.
  void HoldClickOverSeconds(engine::Callback<> then, int i, engine::Vec2 start, engine::Vec2 end,
                            float seconds);
  /// Calls back once the game has felt every press and release so far; inside the call when it has already.
  void WhenDelivered(engine::Callback<> then);

  /// Screen fades deactivate the event system's object, which would end the routines that it hosted.
  Component& RoutineHost() const;

  void Process() override;

 private:
  void OnDestroy() override { *touchCount = 0; }

  engine::Routine Hold(engine::Callback<> then, int i, engine::Vec2 position, engine::Vec2 end,
                       float seconds);
  engine::Routine AwaitDelivery(engine::Callback<> then);
  static void MoveTo(int i, engine::Vec2 position, engine::Vec2 previous);
  static void NoteSelectedField();

  // The fingers of this world's input.
  static inline engine::PerWorld<std::array<Finger, 2>> touches;
  static inline engine::PerWorld<int> touchCount;

  bool delivering_ = false;
};
