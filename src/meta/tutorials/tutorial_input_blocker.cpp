/*
 * Restricts input by switching off every button under the listed canvases except the allowed one,
 * and switches them on again afterwards.
 */
#include "meta/tutorials/tutorial_input_blocker.h"

#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"

void TutorialInputBlocker::Describe(engine::Type<TutorialInputBlocker>& type) {
  type.Field("allowedButton", &TutorialInputBlocker::allowedButton_)
      .Field("_WindowsToBlock", &TutorialInputBlocker::windowsToBlock_)
      .Operation("SetAllowedButton", &TutorialInputBlocker::SetAllowedButton)
      .Operation("BlockInput", &TutorialInputBlocker::BlockInput)
      .Operation("UnblockInput", &TutorialInputBlocker::UnblockInput);
}

// Set this before blocking: a change during a block does not revisit the buttons already switched.
void TutorialInputBlocker::SetAllowedButton(engine::Ref<engine::SceneObject> object) {
  allowedButton_ = object->GetComponent<engine::Button>();
}

void TutorialInputBlocker::SetOthersInteractable(bool interactable) {
  for (const auto canvas : windowsToBlock_) {
    if (!canvas) continue;
    // Inactive buttons are included so that one which appears during the block cannot be used
    // either.
    for (const auto button : canvas->GetComponentsInChildren<engine::Button>(engine::Inactive::Include)) {
      if (button != allowedButton_) button->interactable = interactable;
    }
  }
}
