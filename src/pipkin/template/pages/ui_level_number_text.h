#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "pipkin/ui/ui_animations.h"

namespace engine {
class Label;
}

namespace Pipkin {

/// The one level label, which the main menu and the game page share.
class UILevelNumberText final : public engine::Component {
 public:
  static constexpr std::string_view LEVEL_LABEL = "LEVEL {0}";

  /// Until it has finished shrinking.
  static bool IsDisplayed() { return instance_->isDisplayed_; }

  /// One that is on its way out comes back.
  static void Show(bool immediately = true);
  static void Hide(bool immediately = true);
  void UpdateLevelNumber(int number);
  static engine::Ref<UILevelNumberText> Instance() { return instance_; }

 private:
  void OnCreate() override;

  void SetDisplayed(bool displayed);

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<UILevelNumberText> instance_;

  engine::Ref<engine::Label> levelNumberText_;
  UIScaleAnimation uIScalableObject_;
  bool isDisplayed_ = false;
  bool isLeaving_ = false;
};

}  // namespace Pipkin
