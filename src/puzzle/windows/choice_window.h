#pragma once

#include <vector>

#include "shell/windows/menu_window.h"

/// A window that asks how play goes on. A choice closes the window, and goes ahead once it has gone. Some
/// choices need a connection or a video; when one of those comes to nothing, the window returns as it was.
/// Its shade stays until the choice has gone ahead or come to nothing, so that the board it closed over is
/// never seen bare before what follows, such as an ad, covers it.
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
  void HandleCompleteHideAnimation() override;
  bool KeepsShadeWhileHiding() const override { return shadeStaysAsItHides_; }
  void Return();
  engine::Routine KeepTheShadeUntilDecided();

  // Objects that animate by themselves. A hidden window stays active, so these are active only while it
  // shows.
  std::vector<engine::Ref<engine::SceneObject>> scenery_;
  /// These are not played again on a return.
  std::vector<engine::Ref<engine::SceneObject>> fanfare_;
  bool isReturning_ = false;
  /// The choice, which goes ahead once the window has gone.
  engine::Callback<> chosen_;
  /// Keeps the shade from the end of a hide for a choice until the choice has gone ahead.
  engine::RoutineHandle shadeUntilDecided_;
  /// From a hide for a choice until that hide has ended: the panel goes, the shade stays.
  bool shadeStaysAsItHides_ = false;
};
