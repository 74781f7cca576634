#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/button.h"

namespace engine {
class Image;
}

/// A button that shrinks at once while pressed and greys its images while disabled, in place of the usual
/// feedback.
class ButtonOptimizedAnim : public engine::Button {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  static constexpr engine::Color defaultDisabledColor{0.78F, 0.78F, 0.78F, 0.5F};
  static inline const engine::Vec3 normalScale{1};
  static inline const engine::Vec3 pressedScale{0.95F, 0.95F, 1};

  static void Describe(engine::Type<ButtonOptimizedAnim>& type);
  ButtonOptimizedAnim();

  // Each fills itself on first use. The images are those on and below this object, unless they are authored.
  const std::vector<engine::Ref<engine::Image>>& targetImages();
  const std::vector<engine::Color>& normalColors();
  const std::vector<engine::Color>& disabledColors();
  /// Takes the images' present colours as their normal ones.
  void GetTargetColors();

  void DoStateTransition(SelectionState state);

 private:
  void OnLateFrame() override;
  void Paint(const std::vector<engine::Color>& colors);

  std::vector<engine::Ref<engine::Image>> targetImages_;
  std::vector<engine::Color> normalColors_;
  std::vector<engine::Color> disabledColors_;
  std::optional<SelectionState> shownState_;
};
