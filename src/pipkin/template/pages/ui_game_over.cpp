/*
 * Offers three ways on from a lost level. Showing hides the parts, fades the background in and
 * brings the choices up after a short delay, when the page is also reported open. Revive waits for
 * the result of a video, replay needs a life and takes it, and menu just leaves. Hiding is
 * immediate and stops the pulse on the revive button.
 */
#include "pipkin/template/pages/ui_game_over.h"

#include "engine/ui/controls/button.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_indicator.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

void UIGameOver::Describe(engine::Type<UIGameOver>& type) {
  type.Field("safeAreaRectTransform", &UIGameOver::safeAreaRectTransform_)
      .Field("levelFailed", &UIGameOver::levelFailed_)
      .Field("backgroundFade", &UIGameOver::backgroundFade_)
      .Field("menuButton", &UIGameOver::menuButton_)
      .Field("replayButton", &UIGameOver::replayButton_)
      .Field("reviveButton", &UIGameOver::reviveButton_)
      .Field("menuButtonScalable", &UIGameOver::menuButtonScalable_)
      .Field("replayButtonScalable", &UIGameOver::replayButtonScalable_)
      .Field("reviveButtonScalable", &UIGameOver::reviveButtonScalable_)
      .Field("livesIndicator", &UIGameOver::livesIndicator_)
      .Field("addLivesPanel", &UIGameOver::addLivesPanel_);
}

void UIGameOver::Init() {
  menuButton_->onClick.Add(this, &UIGameOver::MenuButton);
  replayButton_->onClick.Add(this, &UIGameOver::ReplayButton);
  reviveButton_->onClick.Add(this, &UIGameOver::ReviveButton);
  LivesManager::AddIndicator(livesIndicator_);
  NotchSaveArea::RegisterRectTransform(safeAreaRectTransform_);
}

void UIGameOver::PlayShowAnimation() {
  // Hidden first, or parts from an earlier showing would stand there during the 0.24 seconds
  // before ShowChoices.
  for (auto* part : {&levelFailed_, &menuButtonScalable_, &replayButtonScalable_, &reviveButtonScalable_})
    part->HideAtOnce();
  backgroundFade_.Show(0.3F);
  Tween::DelayedCall(0.24F, {this, &UIGameOver::ShowChoices});
}

void UIGameOver::ShowChoices() {
  levelFailed_.Show();
  menuButtonScalable_.Show(1.05F, 0.5F, 0.75F);
  replayButtonScalable_.Show(1.05F, 0.5F, 0.75F);
  const auto pulse = [this] { continuePingPongCase_.Start(reviveButtonScalable_.Transform()); };
  // The pulse starts only when the entrance has completed, as both scale the same transform.
  reviveButtonScalable_.Show(1.05F, 0.5F, 0.25F, false, {this, pulse});
  UIController::OnPageOpened(*this);
}

void UIGameOver::PlayHideAnimation() {
  backgroundFade_.HideAtOnce();
  reviveButtonScalable_.HideAtOnce();
  continuePingPongCase_.Stop();
  UIController::OnPageClosed(*this);
}

void UIGameOver::ReviveButton() {
  PlayButtonSound();
  AdsManager::ShowRewardBasedVideo({this, &UIGameOver::ReviveCallback}, true);
}

void UIGameOver::ReviveCallback(bool watchedRV) {
  // Leaves the page up, so the player can still choose replay or menu, or try the video again.
  if (!watchedRV) return;
  GameController::Revive();
  UIController::HidePage<UIGameOver>();
  UIController::ShowPage<UIGame>();
}

void UIGameOver::ReplayButton() {
  PlayButtonSound();
  // With no life left nothing is taken and the page stays. Show gets no callback here, so this
  // method does not go on to replay the level afterwards.
  if (LivesManager::Lives() <= 0) return addLivesPanel_->Show();
  LivesManager::RemoveLife();
  UIController::HidePage<UIGameOver>();
  GameController::ReplayLevel();
}

void UIGameOver::MenuButton() {
  PlayButtonSound();
  UIController::HidePage<UIGameOver>(&GameController::ReturnToMenu);
}

}  // namespace Pipkin
