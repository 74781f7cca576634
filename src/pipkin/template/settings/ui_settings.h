#pragma once

#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"
#include "pipkin/ui/pages/ui_page.h"

namespace engine {
class Button;
class Image;
struct PointerEvent;
}  // namespace engine

namespace Pipkin {

/// A child of the settings' content that takes room only while one of its own children is active.
class SettingsElementsGroup final : public engine::Component {
 public:
  bool IsGroupActive() const;
};

/// Opens the settings from the button on its object.
class SettingsPanelButton final : public engine::Component {
 public:
  engine::Ref<engine::Button> GetButton() const;

 private:
  void OnCreate() override;
};

/// A panel as tall as its rows, which slides in from below.
class UISettings final : public UIPage, public IPopupWindow {
 public:
  static void Describe(engine::Type<UISettings>& type);

  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::RectTransform> panelRectTransform;
  /// Stretched over the panel; its margins are added to the rows' heights.
  engine::Ref<engine::RectTransform> contentRectTransform;
  engine::Ref<engine::Button> closeButton;

  bool IsOpened() const override { return IsPageDisplayed(); }
  engine::Ref<engine::RectTransform> ContentRectTransform() const { return contentRectTransform; }

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  void RecalculatePanelSize();
  void OnCloseButtonClicked();
  void OnBackgroundClicked(engine::PointerEvent& data);

 private:
  TweenCasePtr Slide(engine::Vec2 position, float backgroundAlpha, Ease::Type easing);

  engine::Vec2 panelPlace_{0};
  std::array<TweenCasePtr, 2> slideCases_;
};

}  // namespace Pipkin
