/*
 * Declares a page whose buttons each lead to one way on from a loss, with ReviveCallback receiving
 * the video's result.
 */
#pragma once

#include "pipkin/template/pages/pulse.h"
#include "pipkin/ui/pages/ui_page.h"
#include "pipkin/ui/ui_animations.h"

namespace engine {
class Button;
}

namespace Pipkin {

// Names are enough for these two, because the page holds them only through a Ref.
class AddLivesPanel;
class LivesIndicator;

/// The page of a lost level: go on for a video, play it again for a life, or leave.
class UIGameOver final : public UIPage {
 public:
  static void Describe(engine::Type<UIGameOver>& type);

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void ReviveButton();
  void ReviveCallback(bool watchedRV);
  void ReplayButton();
  void MenuButton();

 private:
  void ShowChoices();

  engine::Ref<engine::RectTransform> safeAreaRectTransform_;
  UIScaleAnimation levelFailed_;
  UIFadeAnimation backgroundFade_;
  engine::Ref<engine::Button> menuButton_;
  engine::Ref<engine::Button> replayButton_;
  engine::Ref<engine::Button> reviveButton_;
  UIScaleAnimation menuButtonScalable_;
  UIScaleAnimation replayButtonScalable_;
  UIScaleAnimation reviveButtonScalable_;
  engine::Ref<LivesIndicator> livesIndicator_;
  engine::Ref<AddLivesPanel> addLivesPanel_;

  // Runs on the revive button's transform from the end of its entrance until the page hides.
  Pulse continuePingPongCase_;
};

}  // namespace Pipkin
