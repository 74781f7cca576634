#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Pipkin {

/// A toast, and a panel that blocks the screen while something loads. The first one to start serves all
/// calls.
class SystemMessage final : public engine::Component {
 public:
  static void Describe(engine::Type<SystemMessage>& type);

  engine::Ref<engine::RectTransform> messagePanelRectTransform;
  engine::Ref<engine::Label> messageText;
  engine::Ref<engine::SceneObject> loadingPanelObject;
  engine::Ref<engine::Label> loadingStatusText;
  engine::Ref<engine::RectTransform> loadingIconRectTransform;

  /// For that many real seconds. It is dropped while the loading panel is shown.
  static void ShowMessage(const std::string& message, float duration = 2.5F);
  static void ShowLoadingPanel();
  static void ChangeLoadingMessage(const std::string& message);
  static void HideLoadingPanel();

  /// Closes the toast early.
  void OnPanelClick() { FadeToast(0.3F); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void ShowToast(const std::string& message, float duration);
  void FadeToast(float seconds);
  void HideToast();
  void SetLoading(bool loading);

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<SystemMessage> floatingMessage_;

  TweenCasePtr animationTweenCase_;
  engine::Ref<engine::CanvasGroup> messagePanelCanvasGroup_;
  bool isLoadingActive_ = false;
};

}  // namespace Pipkin
