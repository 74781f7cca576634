#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Type<Button>& type);

  /// Raised for a click on any button, before its own `onClick`.
  static inline Event<Button&> anyClicked;

  CallList<> onClick;

  /// Does what a tap does; nothing unless it is enabled and interactable.
  void Click();

  void OnPointerClick(PointerEvent&) override { Click(); }
};

}  // namespace engine
