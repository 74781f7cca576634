#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Fitter;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class Mask;
class PressCondition;
class Selectable;
class TapGuard;

/// The UI components of one object, found in a single pass. Use it at once; it keeps nothing alive.
struct UiNode {
  static UiNode Of(const SceneObject& object);

  // Enabled or not.
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  TapGuard* guard = nullptr;

  // Only if enabled.
  CanvasGroup* group = nullptr;

  // Only if enabled, and on an object with a rectangle.
  RectTransform* rectangle = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  Selectable* control = nullptr;
  PressCondition* condition = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  Fitter* fitter = nullptr;

  /// For an object below `owner`: false where a canvas of its own hides it or draws it separately.
  bool IsDrawnBy(const Canvas& owner) const;

 private:
  /// Files the component under the part it plays.
  void Add(Component& component);
};

/// Null at the top.
const SceneObject* ParentOf(const SceneObject& object);

}  // namespace engine
