#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class InputModule;

/// Lets the UI take input, through an `InputModule` on the same object. While none is enabled, nothing on any
/// canvas can be tapped.
class EventSystem final : public Component {
 public:
  /// Of the enabled ones, that which was enabled first.
  static Ref<EventSystem> Current();

  /// Whether that finger (the mouse is 0) is over UI that catches it, or began its press there. It still
  /// holds in the frame of the release, and when the press has made that UI disappear.
  static bool IsPointerOverUi(int pointerId = 0);

  /// Everything that catches the pointer at a screen position, nearest first.
  static std::vector<RaycastResult> RaycastAll(Vec2 position);
  /// The nearest alone, without allocating. Its object is none when there is nothing.
  static RaycastResult Raycast(Vec2 position);

  Ref<SceneObject> SelectedObject() const { return selected_; }
  /// Sends the deselect and select events.
  void SetSelectedObject(Ref<SceneObject> object);

  /// The last enabled one on this object.
  Ref<InputModule> CurrentInputModule() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> selected_;
};

}  // namespace engine
