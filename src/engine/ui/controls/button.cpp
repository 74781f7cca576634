/*
 * Sends both taps and the named Click operation through one check before raising the click events.
 */
#include "engine/ui/controls/button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  anyClicked.Invoke(*this);
  onClick.Invoke();
}

}  // namespace engine
