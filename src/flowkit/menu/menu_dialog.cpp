/*
 * Builds a menu from copies of button templates and runs the block of the option that is picked.
 * The AddOption that takes a block makes a button and passes a callback to the other one, which
 * fills the next unused button. Pick clears and hides the dialog before it starts the block. Clear
 * resets the button list and the index together, so that the next menu begins with neither.
 */
#include "flowkit/menu/menu_dialog.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/tap_guard.h"
#include "flowkit/flow/flowchart.h"
#include "flowkit/menu/price_tag.h"
#include "flowkit/say/say_dialog.h"

namespace Flowkit {
namespace {

engine::Ref<MenuDialog> MakeMenuDialog() {
  // The second path is tried only if the first gives nothing. The copy starts hidden, and the Menu
  // command shows it.
  for (const char* path : {"FlowkitMenuDialog/GlimMenuDialog", "Prefabs/FlowkitMenuDialog"}) {
    const auto original = engine::Assets::Load<MenuDialog>(path);
    if (!original) continue;
    const auto dialog = engine::Instantiate(original);
    dialog->SetActive(false);
    dialog->GetObject().SetName("MenuDialog");
    return dialog;
  }
  return nullptr;
}

engine::Routine ExecuteAtEndOfFrame(engine::Ref<Block> block) {
  co_await engine::EndOfFrame{};
  // Execute does not queue: if the block is still executing at the end of the frame, it warns and
  // the pick starts nothing.
  block->Execute();
}

}  // namespace

void MenuDialog::Describe(engine::Type<MenuDialog>& type) {
  type.Field("optionTemplates", &MenuDialog::optionTemplates)
      .Field("buttonGroup", &MenuDialog::buttonGroup)
      .Field("title", &MenuDialog::title)
      .Field("timerSlider", &MenuDialog::timerSlider)
      .Field("autoSelectFirstButton", &MenuDialog::autoSelectFirstButton)
      .Operation("Clear", &MenuDialog::Clear);
}

engine::Ref<MenuDialog> MenuDialog::GetMenuDialog() {
  // Inactive dialogs are included because Pick hides the dialog after each menu; a search of the
  // active ones would miss it and lead to a second copy.
  if (!ActiveMenuDialog) ActiveMenuDialog = engine::FindComponent<MenuDialog>(engine::Inactive::Include);
  if (!ActiveMenuDialog) ActiveMenuDialog = MakeMenuDialog();
  return ActiveMenuDialog;
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption,
                           engine::Ref<Block> targetBlock, int OptionPrefab) {
  buttons_.push_back(engine::Instantiate(optionTemplates.at(OptionPrefab), buttonGroup));
  // The button stays hidden until the other overload has taken it, and for good if the option is
  // hidden.
  buttons_.back()->GetObject().SetActive(false);
  return AddOption(text, interactable, hideOption,
                   engine::Callback<>(this, [this, targetBlock] { Pick(targetBlock); }));
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption,
                           engine::Callback<> action) {
  // An option needs a button already in the list: with 2 buttons and an index of 2, it is refused.
  if (nextOptionIndex_ >= buttons_.size()) {
    engine::LogWarning("Unable to add menu item, not enough buttons: " + text);
    return false;
  }
  OnMenuStart.Invoke(*this);
  // Options come up by themselves, so the first of each menu puts off taps until they can have been read.
  if (nextOptionIndex_ == 0) {
    engine::TapGuard::Opening(GetObject());
    engine::TapGuard::Opened(GetObject());
  }
  engine::Button& button = *buttons_[nextOptionIndex_++];
  // A hidden option has already used up its button and index, so the next one does not take them,
  // and it counts as added.
  if (hideOption) return true;
  button.GetObject().SetActive(true);
  button.interactable = interactable;
  if (interactable && autoSelectFirstButton) SelectIfFirst(button);
  LabelOption(button, text);
  button.onClick.Add(std::move(action));
  return true;
}

void MenuDialog::Clear() {
  StopAllRoutines();
  // The index is 0 before the listeners are called, so one that clears the dialog again does not
  // announce the end twice. A menu without options has no end to announce.
  if (std::exchange(nextOptionIndex_, 0) > 0) OnMenuEnd.Invoke(*this);
  // The list is emptied first, and a button that is already gone is skipped.
  for (const auto button : std::exchange(buttons_, {})) {
    if (button) engine::Destroy(button->GetObject());
  }
  if (title) title->text.clear();
  if (timerSlider) timerSlider->GetObject().SetActive(false);
}

void MenuDialog::LabelOption(engine::Button& button, const std::string& text) {
  // Each option template must carry a label, which may be inactive.
  engine::Label& label = *button.GetComponentInChildren<engine::Label>(engine::Inactive::Include);
  label.text = text;
  ShowPriceTag(button, label);
}

// The block is taken by value because Clear gives up the button whose callback holds the original.
void MenuDialog::Pick(engine::Ref<Block> targetBlock) {
  engine::TapGuard::Closed(GetObject());
  Clear();
  SetActive(false);
  for (const auto dialog : engine::FindComponents<SayDialog>()) dialog->SetFadeWhenDone(true);
  // The routine runs on the target's flowchart, since this dialog has just been hidden and stops
  // its own routines whenever it is cleared.
  if (targetBlock) targetBlock->GetFlowchart().StartRoutine(ExecuteAtEndOfFrame(targetBlock));
}

void MenuDialog::SelectIfFirst(engine::Button& button) const {
  const auto events = engine::EventSystem::Current();
  if (!events) return;
  const auto selected = events->SelectedObject();
  // A selection inside this dialog is kept, so of three interactable options the first stays
  // selected; one elsewhere is replaced.
  if (!selected || !selected->GetTransform().IsChildOf(GetTransform()))
    events->SetSelectedObject(button.GetObject());
}

}  // namespace Flowkit
