#pragma once

#include <set>

#include "engine/input/gesture.h"
#include "engine/scene/component.h"

namespace engine {

struct Touch;

/// Marks an object that gestures can be tied to.
class TouchSelectable : public Component {
 public:
  static void Describe(Type<TouchSelectable>& type);

  /// The enabled ones that are selected.
  static std::vector<Ref<TouchSelectable>> Selection();

  bool isSelected = false;
};

/// Chooses the fingers that make a gesture. A turn of the mouse wheel counts as two fingers that pinch about
/// the pointer, so whatever zooms on a phone zooms on a desk; a hovering mouse is no finger.
class FingerFilter {
 public:
  static void Describe(Type<FingerFilter>& type);

  bool ignoreBeganOverUi = true;
  bool ignoreOverUi = false;
  /// Above 0, any other number of fingers counts as none.
  int requiredFingerCount = 0;
  /// When set, there are no fingers unless it is selected.
  Ref<TouchSelectable> requiredSelectable;
  /// Takes only the fingers that were added, each until it is lifted.
  bool manual = false;

  void AddFinger(const Finger& finger) { added_.insert(finger.id); }
  void RemoveFinger(const Finger& finger) { added_.erase(finger.id); }
  void RemoveAllFingers() { added_.clear(); }

  /// This frame's gesture.
  Gesture Read();

 private:
  bool Takes(const Touch& touch) const;
  bool TakesWheel() const;

  std::set<int> added_;
};

}  // namespace engine
