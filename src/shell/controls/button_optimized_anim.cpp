#include "shell/controls/button_optimized_anim.h"

#include "engine/prelude.h"
#include "engine/ui/graphics/image.h"

using namespace engine;
using enum ButtonOptimizedAnim::SelectionState;

void ButtonOptimizedAnim::Describe(Type<ButtonOptimizedAnim>& type) {
  type.Base<Button>().Field("_targetImages", &ButtonOptimizedAnim::_targetImages);
}

ButtonOptimizedAnim::ButtonOptimizedAnim() {
  ShowNoPress();
  disabledTint = Color::White();
}

const std::vector<Ref<Image>>& ButtonOptimizedAnim::targetImages() {
  if (_targetImages.empty()) _targetImages = GetComponentsInChildren<Image>(Inactive::Include);
  return _targetImages;
}

const std::vector<Color>& ButtonOptimizedAnim::normalColors() {
  if (_normalColors.empty()) GetTargetColors();
  return _normalColors;
}

const std::vector<Color>& ButtonOptimizedAnim::disabledColors() {
  if (_disabledColors.empty()) GetTargetColors();
  return _disabledColors;
}

void ButtonOptimizedAnim::GetTargetColors() {
  _normalColors.clear();
  for (const auto image : targetImages()) _normalColors.push_back(image->color);
  _disabledColors.assign(_normalColors.size(), defaultDisabledColor);
}

// A button that is only highlighted or selected looks normal, so those two need not be watched for.
void ButtonOptimizedAnim::OnLateFrame() {
  const SelectionState state = !interactable ? Disabled : IsPressed() ? Pressed : Normal;
  if (state != shownState_) DoStateTransition(state);
  shownState_ = state;
}

void ButtonOptimizedAnim::DoStateTransition(SelectionState state) {
  if (!GetObject().ActiveInHierarchy()) return;
  GetTransform().SetLocalScale(state == Pressed ? pressedScale : normalScale);
  if (state == Normal) Paint(normalColors());
  if (state == Disabled) Paint(disabledColors());
}

void ButtonOptimizedAnim::Paint(const std::vector<Color>& colors) {
  for (std::size_t index = 0; index < colors.size(); ++index) {
    if (const auto image = _targetImages[index]) image->color = colors[index];
  }
}
