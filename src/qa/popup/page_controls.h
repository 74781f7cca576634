#pragma once

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"

/// What the pages of the cheats popup do with their controls.
namespace PageControls {

template <class T>
void Show(engine::Ref<T> control, bool shown) {
  control->GetObject().SetActive(shown);
}

/// Writes the first label on or below it.
inline void SetCaption(const engine::Component& control, std::string caption) {
  control.GetComponentInChildren<engine::Label>(engine::Inactive::Include)->text = std::move(caption);
}

/// The rows leave the layout at once, and are destroyed once the frame's steps are over.
void Empty(engine::Transform& list);

}  // namespace PageControls
