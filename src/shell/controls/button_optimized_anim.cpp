/*
 * Each late frame derives a state from the button and, when it differs from the one shown last,
 * sets the scale and repaints the images. The image list and both colour lists are filled on first
 * use, and colours belong to images by index.
 */
#include "shell/controls/button_optimized_anim.h"

#include "engine/prelude.h"
#include "engine/ui/graphics/image.h"

using namespace engine;
using enum ButtonOptimizedAnim::SelectionState;

void ButtonOptimizedAnim::Describe(Type<ButtonOptimizedAnim>& type) {
  type.Base<Button>().Field("_targetImages", &ButtonOptimizedAnim::targetImages_);
}

ButtonOptimizedAnim::ButtonOptimizedAnim() {
  ShowNoPress();
  disabledTint = Color::White();
}

const std::vector<Ref<Image>>& ButtonOptimizedAnim::targetImages() {
  if (targetImages_.empty()) targetImages_ = GetComponentsInChildren<Image>(Inactive::Include);
  return targetImages_;
}

const std::vector<Color>& ButtonOptimizedAnim::normalColors() {
  if (normalColors_.empty()) GetTargetColors();
  return normalColors_;
}

const std::vector<Color>& ButtonOptimizedAnim::disabledColors() {
  if (disabledColors_.empty()) GetTargetColors();
  return disabledColors_;
}

// Call this only while the images have their normal look: during the disabled look it would take
// the grey for normal.
void ButtonOptimizedAnim::GetTargetColors() {
  normalColors_.clear();
  for (const auto image : targetImages()) normalColors_.push_back(image->color);
  disabledColors_.assign(normalColors_.size(), defaultDisabledColor);
}

// A button that is only highlighted or selected looks normal, so those two need not be watched for.
void ButtonOptimizedAnim::OnLateFrame() {
  const SelectionState state = !interactable ? Disabled : IsPressed() ? Pressed : Normal;
  // shownState_ starts out empty, so the first late frame applies its state whatever it is.
  if (state != shownState_) DoStateTransition(state);
  shownState_ = state;
}

void ButtonOptimizedAnim::DoStateTransition(SelectionState state) {
  if (!GetObject().ActiveInHierarchy()) return;
  GetTransform().SetLocalScale(state == Pressed ? pressedScale : normalScale);
  if (state == Normal) Paint(normalColors());
  // On first use the list is filled before anything is painted, so the normal colours are taken
  // before the grey covers them.
  if (state == Disabled) Paint(disabledColors());
}

void ButtonOptimizedAnim::Paint(const std::vector<Color>& colors) {
  for (std::size_t index = 0; index < colors.size(); ++index) {
    // An image destroyed since the colours were taken is skipped, and the others keep their index.
    if (const auto image = targetImages_[index]) image->color = colors[index];
  }
}
