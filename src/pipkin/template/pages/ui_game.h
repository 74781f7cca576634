/*
 * Declares the page that holds the widgets around a level and passes calls on to them. The game
 * drives it through the page overrides and the tutorial calls, while buttons and popup events come
 * back through the public handlers. The widgets are handles bound to names in Describe, and they
 * must be set before Init, which uses them without a check.
 */
#pragma once

#include <string>

#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/template/pages/ui_level_number_text.h"
#include "pipkin/template/pages/ui_level_quit_pop_up.h"
#include "pipkin/template/power_ups/pu_ui_controller.h"
#include "puzzle/level/timer_visualiser.h"

namespace Pipkin {

/// The page around a level: coins, timer, power-ups and the way out.
class UIGame final : public UIPage {
 public:
  static void Describe(engine::Type<UIGame>& type);

  engine::Ref<PUUIController> PowerUpsUIController() const { return powerUpsUIController_; }
  engine::Ref<TimerVisualiser> GetGameplayTimer() const { return gameplayTimer_; }

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  // Prints the number as given, so a caller that holds an index from 0 must add 1 first.
  void UpdateLevelNumber(int levelNumber) { levelNumberText_->UpdateLevelNumber(levelNumber); }

  void ShowExitPopUp();
  // Also the listener for the popup's cancel event.
  void ExitPopCloseButton() { exitPopUp_->Hide(); }
  void ExitPopUpConfirmExitButton();

  void ActivateTutorial();
  /// The power-ups stay hidden until the next level.
  void DisableTutorial() { ShowTutorialPanel(false); }
  void SetTutorialText(const std::string& title, const std::string& description);
  void OnTutorialSkipButtonClicked();

  // For the buttons of the developers' overlay.
  void ReloadDev();
  void HideDev() { devOverlay_->SetActive(false); }
  /// Takes a level's number, from 1.
  void OnLevelInputUpdatedDev(const std::string& newLevel);
  void PrevLevelDev();
  void NextLevelDev();
  /// Plays the level to its end with hints.
  void CompleteDev() { StartRoutine(UseHints()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowTutorialPanel(bool shown);
  void JumpToLevel(int index);
  // Static, as it works on the game's state alone and touches no member of the page.
  static engine::Routine UseHints();

  engine::Ref<engine::RectTransform> safeAreaRectTransform_;
  engine::Ref<CurrencyUIPanelSimple> coinsPanel_;
  // The label that the main menu also shows. The tutorial switches its object off, while page
  // changes go through the label's static Show and Hide.
  engine::Ref<UILevelNumberText> levelNumberText_;
  engine::Ref<TimerVisualiser> gameplayTimer_;
  engine::Ref<PUUIController> powerUpsUIController_;
  engine::Ref<UILevelQuitPopUp> exitPopUp_;
  engine::Ref<engine::Button> exitButton_;
  UIFadeAnimation exitButtonFadeAnimation_;
  engine::Ref<engine::SceneObject> devOverlay_;
  engine::Ref<engine::SceneObject> tutorialPanelObject_;
  engine::Ref<engine::Label> tutorialTitleText_;
  engine::Ref<engine::Label> tutorialDescriptionText_;
  engine::Ref<engine::Button> tutorialSkipButton_;
};

}  // namespace Pipkin
