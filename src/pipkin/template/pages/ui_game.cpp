/*
 * Connects the running level to the widgets around it. Init wires the buttons, OnEnable and
 * OnDisable pair the listeners on the exit popup, and the show and hide animations bring the
 * widgets in and out and report to the page controller. A tutorial swaps the exit button and level
 * number for its own panel. The developers' level jumps write an index to the save and then replay
 * through ReloadDev.
 */
#include "pipkin/template/pages/ui_game.h"

#include "engine/core/number_parse.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/pages/dev_panel_enabler.h"
#include "pipkin/template/power_ups/pu_ui_purchase_panel.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/level/level_save.h"
#include "puzzle/tutorial/first_level_tutorial.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace Pipkin {
namespace {

// Sets the scale to 0.6 first, so that each new text starts its pop from the same size; BackOut
// carries it slightly past 1 before it settles.
void PopText(engine::Label& label, const std::string& text) {
  label.text = text;
  label.GetTransform().SetLocalScale(engine::Vec3(0.6F));
  DOScale(label, 1.0F, 0.3F)->SetEasing(Ease::Type::BackOut);
}

}  // namespace

void UIGame::Describe(engine::Type<UIGame>& type) {
  type.Field("safeAreaRectTransform", &UIGame::safeAreaRectTransform_)
      .Field("coinsPanel", &UIGame::coinsPanel_)
      .Field("levelNumberText", &UIGame::levelNumberText_)
      .Field("gameplayTimer", &UIGame::gameplayTimer_)
      .Field("powerUpsUIController", &UIGame::powerUpsUIController_)
      .Field("exitPopUp", &UIGame::exitPopUp_)
      .Field("exitButton", &UIGame::exitButton_)
      .Field("exitButtonFadeAnimation", &UIGame::exitButtonFadeAnimation_)
      .Field("devOverlay", &UIGame::devOverlay_)
      .Field("tutorialPanelObject", &UIGame::tutorialPanelObject_)
      .Field("tutorialTitleText", &UIGame::tutorialTitleText_)
      .Field("tutorialDescriptionText", &UIGame::tutorialDescriptionText_)
      .Field("tutorialSkipButton", &UIGame::tutorialSkipButton_)
      .Operation("ReloadDev", &UIGame::ReloadDev)
      .Operation("HideDev", &UIGame::HideDev)
      .Operation("OnLevelInputUpdatedDev", &UIGame::OnLevelInputUpdatedDev)
      .Operation("PrevLevelDev", &UIGame::PrevLevelDev)
      .Operation("NextLevelDev", &UIGame::NextLevelDev)
      .Operation("CompleteDev", &UIGame::CompleteDev);
}

void UIGame::OnEnable() {
  // Paired with the removal in OnDisable; without that, each new enabling would add the handlers
  // again and one tap would be answered twice.
  exitPopUp_->OnConfirmExitEvent.Add(this, &UIGame::ExitPopUpConfirmExitButton);
  exitPopUp_->OnCancelExitEvent.Add(this, &UIGame::ExitPopCloseButton);
}

void UIGame::OnDisable() {
  // There is nothing to detach from once the popup's handle reads as none.
  if (!exitPopUp_) return;
  exitPopUp_->OnConfirmExitEvent.RemoveAllOf(this);
  exitPopUp_->OnCancelExitEvent.RemoveAllOf(this);
}

void UIGame::Init() {
  coinsPanel_->Init();
  exitButton_->onClick.Add(this, &UIGame::ShowExitPopUp);
  exitButtonFadeAnimation_.HideAtOnce();
  NotchSaveArea::RegisterRectTransform(safeAreaRectTransform_);
  NotchSaveArea::RegisterRectTransform(tutorialPanelObject_->GetComponent<engine::RectTransform>());
  // Sets the overlay's active state too, from IsDevPanelDisplayed, so it starts hidden while that
  // returns false.
  DevPanelEnabler::RegisterPanel(devOverlay_);
  tutorialSkipButton_->onClick.Add(this, &UIGame::OnTutorialSkipButtonClicked);
}

void UIGame::PlayShowAnimation() {
  coinsPanel_->Activate();
  exitButtonFadeAnimation_.Show();
  // Does nothing when the main menu has left the shared label on show, so the label does not play
  // its entrance twice.
  UILevelNumberText::Show(false);
  LevelController& level = *LevelController::Instance();
  // An untimed level hides the widget explicitly, since ReloadDev can come here from a timed one.
  level.Level()->timer.Enabled() ? gameplayTimer_->Show(level.GetGameplayTimer()) : gameplayTimer_->Hide();
  UIController::OnPageOpened(*this);
}

void UIGame::PlayHideAnimation() {
  // A level can end behind a popup, which would then hold up the map.
  exitPopUp_->Hide();
  powerUpsUIController_->PowerUpPurchasePanel().As<PUUIPurchasePanel>()->ClosePurchasePUPanel();
  coinsPanel_->Disable();
  exitButtonFadeAnimation_.Hide();
  UILevelNumberText::Hide(false);
  gameplayTimer_->Hide();
  UIController::OnPageClosed(*this);
}

void UIGame::ShowExitPopUp() {
  exitPopUp_->Show();
  PlayButtonSound();
}

void UIGame::ExitPopUpConfirmExitButton() {
  if (LivesManager::IsMaxLives()) LivesManager::RemoveLife();
  UIController::HidePage<UIGame>();
  GameController::ReturnToMenu();
}

void UIGame::ActivateTutorial() {
  ShowTutorialPanel(true);
  powerUpsUIController_->HidePanels();
}

void UIGame::ShowTutorialPanel(bool shown) {
  tutorialPanelObject_->SetActive(shown);
  exitButton_->GetObject().SetActive(!shown);
  levelNumberText_->GetObject().SetActive(!shown);
}

void UIGame::SetTutorialText(const std::string& title, const std::string& description) {
  PopText(*tutorialTitleText_, title);
  PopText(*tutorialDescriptionText_, description);
}

void UIGame::OnTutorialSkipButtonClicked() {
  TutorialController::GetTutorial(TutorialID::FirstLevel).As<FirstLevelTutorial>()->OnSkipButtonClicked();
}

void UIGame::ReloadDev() {
  GameController::ReplayLevel();
  // Closed and shown again so that the page is set up for the level just started, such as whether
  // it has a timer.
  UIController::DisablePage<UIGame>();
  UIController::ShowPage<UIGame>();
}

void UIGame::OnLevelInputUpdatedDev(const std::string& newLevel) {
  // Input counts from 1 and indices from 0: "5" gives 4, while "0" and "-3" both give 0. Text that
  // does not parse is ignored.
  if (const auto number = engine::TryParseNumber<int>(newLevel)) JumpToLevel(std::max(*number, 1) - 1);
}

// On the first level this asks for -1, which JumpToLevel raises to 0, so the first level is
// replayed.
void UIGame::PrevLevelDev() { JumpToLevel(LevelController::Instance()->DisplayedLevelIndex() - 1); }

void UIGame::NextLevelDev() { JumpToLevel(LevelController::Instance()->DisplayedLevelIndex() + 1); }

void UIGame::JumpToLevel(int index) {
  const auto save = SaveController::GetSaveObject<LevelSave>("level");
  // Both indices are set to the same level, and before ReloadDev replays it.
  save->RealLevelIndex = save->DisplayLevelIndex = std::max(index, 0);
  ReloadDev();
}

engine::Routine UIGame::UseHints() {
  while (GameController::IsGameActive()) {
    PUController::UsePowerUp(PUType::Hint);
    // Hands control back between hints, so that the game can act on one and the loop can see the
    // game end.
    co_await engine::Seconds{0.2F};
  }
}

}  // namespace Pipkin
