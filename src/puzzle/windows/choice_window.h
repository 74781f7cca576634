#pragma once

#include <vector>

#include "shell/windows/menu_window.h"

/// A window that asks how play goes on. Some choices need a connection or a video, and close the window
/// before that is known; when one of those comes to nothing, the window returns as it was.
/// It often opens by itself, under a finger that meant to tap the board, so it takes no tap until it has
/// opened.
class ChoiceWindow : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<ChoiceWindow>& type);

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  void Hide(float animationTime, VantorFramework::UITransitionType animationType,
            engine::Callback<> OnComplete = {}) override;

  static void SendClickGoToWorldEvent();

 protected:
  /// One of the game controller's gated actions.
  using Request = void (*)(engine::Callback<> onRefused);

  /// After each show but a return.
  virtual void OnOpened() {}
  virtual void OnReturned() {}

  void CloseAnd(Request request);
  /// Nothing is sent once the game has been finished.
  static void SendClickEvent(std::string_view name);

 private:
  void HandleCompleteShowAnimation() override;
  void HandleCompleteHideAnimation() override;
  void Return();

  // Objects that animate by themselves. A hidden window stays active, so these are active only while it
  // shows.
  std::vector<engine::Ref<engine::SceneObject>> scenery_;
  /// These are not played again on a return.
  std::vector<engine::Ref<engine::SceneObject>> fanfare_;
  bool isReturning_ = false;
  bool isOpening_ = false;
};
