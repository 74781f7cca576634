#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

struct Touch;

/// Turns fingers and the mouse into pointer events. Derive from it to feed in pointers of your own. Its
/// object gets an `EventSystem` if it has none.
class InputModule : public Component {
 public:
  /// Reads this frame's input. The current event system's module is asked before any component's step.
  virtual void Process();

  // Each moves that pointer to `position` first, sends the events that follow, and returns its record.
  PointerEvent& Move(int pointerId, Vec2 position);
  PointerEvent& Press(int pointerId, Vec2 position);
  PointerEvent& Release(int pointerId, Vec2 position);

  /// Ends every press and drag without a click.
  void CancelPresses();

  bool IsPointerOverUi(int pointerId) const;

  /// The real time of the last press of any pointer on any module of the world; 0 before the first.
  static double LastPressTime() { return *lastPressTime_; }

 protected:
  /// As it was after that pointer's last event.
  const PointerEvent& RecordOf(int pointerId) { return pointers_[pointerId].event; }

  void OnCreate() override;
  void OnDisable() override { CancelPresses(); }

 private:
  struct Pointer {
    PointerEvent event;
    /// The objects that have heard the pointer enter, outermost first.
    std::vector<Ref<SceneObject>> entered;
    bool pressedOnUi = false;
    int releaseFrame = -1;
  };

  void Follow(const Touch& touch);
  void Scroll(Vec2 position, float steps);
  static void UpdateHover(Pointer& pointer);
  static void Enter(Pointer& pointer, Ref<Transform> transform);
  static void UpdateDrag(PointerEvent& event);
  static void EndPress(PointerEvent& event, bool mayClick);

  /// Records never move, so handlers may press other pointers.
  std::map<int, Pointer> pointers_;
  Vec2 lastMouse_{0};
  static inline PerWorld<double> lastPressTime_;
};

}  // namespace engine
