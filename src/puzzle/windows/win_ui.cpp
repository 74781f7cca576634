/*
 * Fills in the win window and launches the star flight as it opens, while both buttons stay hidden
 * until the chapter goal's bar reports its end. The handler of that event, attached only while the
 * component is enabled, decides which buttons appear. The next level goes through the base
 * window's delayed choice; the way to the world closes the window through the menu controller and
 * calls the game directly.
 */
#include "puzzle/windows/win_ui.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/levels/world_level_controller.h"
#include "meta/piggy_bank/chapter_goal_controller.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/windows/level_title.h"
#include "puzzle/windows/reward_flight.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

constexpr const char* kReachedKey = "Reached_Title";

void ShowWithPulse(Transform& button) {
  Tweens::Kill(button);
  // A pulse that was killed midway leaves a scale between 1 and 1.07, from which the next would
  // start.
  button.SetLocalScale(Vec3(1));
  button.GetObject().SetActive(true);
  // Two yoyo loops make one beat: up to 1.07 in 0.1 seconds, and back to 1 in another 0.1.
  Tweens::Scale(button, 1.07F, 0.1F).SetLoops(2, LoopType::Yoyo).SetDelay(0.07F);
}

int LevelIndex() { return ChaptersManager::Instance->CurrentLevelIndex(); }

}  // namespace

void WinUI::Describe(Type<WinUI>& type) {
  type.Base<ChoiceWindow>()
      .Field("_LevelText", &WinUI::levelText_)
      .Field("_LevelButtonText", &WinUI::levelButtonText_)
      .Field("_NextLevelButtonTransform", &WinUI::nextLevelButtonTransform_)
      .Field("_ChapterGoalController", &WinUI::chapterGoalController_)
      .Field("_StarsReceivedText", &WinUI::starsReceivedText_)
      .Field("_GoToWorldButton", &WinUI::goToWorldButton_)
      .Field("starFlight", &WinUI::starFlight_)
      .Operation("PlayNextLevel", &WinUI::PlayNextLevel)
      .Operation("OnGoToWorldButtonClicked", &WinUI::OnGoToWorldButtonClicked)
      .Operation("GetPowerUps", &WinUI::GetPowerUps);
}

void WinUI::OnEnable() {
  chapterGoalController_->OnBarAnimationComplete.Add(this, &WinUI::HandleChapterGoalAnimationComplete);
}

void WinUI::OnDisable() {
  // The controller may be gone before this window is, so the reference is tested first.
  if (chapterGoalController_) chapterGoalController_->OnBarAnimationComplete.RemoveAllOf(this);
}

void WinUI::OnOpened() {
  levelText_->text = LevelTitle(kReachedKey);
  // The button's text has its own key but gets the same number as the title above.
  levelButtonText_->text = LevelTitle();
  // The buttons may still be active from an earlier win, and must not show before the bar has
  // ended.
  nextLevelButtonTransform_->GetObject().SetActive(false);
  goToWorldButton_->SetActive(false);
  starsReceivedText_->text =
      "+" + std::to_string(WorldLevelController::Instance->WorldGoalData()->StartToGiveOnLevelCompleted);
  // Prepare also stops routines, so calling it after Launch would end the new flight.
  starFlight_->Prepare();
  starFlight_->Launch();
}

void WinUI::HandleChapterGoalAnimationComplete(bool chapterCompleted) {
  // After a completed chapter or on a tutorial level the next-level button stays hidden; the world
  // button is decided separately, in either case.
  if (!chapterCompleted && !WorldLevelController::Instance->IsLevelTutorial(LevelIndex())) {
    ShowWithPulse(*nextLevelButtonTransform_);
  }
  EnableWorldButton();
}

void WinUI::EnableWorldButton() {
  const WorldLevelController& world = *WorldLevelController::Instance;
  // Kept for the click on the world button, which passes it to ReturnToMenu.
  isLevelTutorial_ = world.IsLevelTutorial(LevelIndex());
  if (isLevelTutorial_) nextLevelButtonTransform_->GetObject().SetActive(false);
  // Being a tutorial level and being able to show the world are separate questions, so a level may
  // get both buttons, one or none.
  world.CanShowWorld(LevelIndex()) ? AnimateWorldButton() : goToWorldButton_->SetActive(false);
}

void WinUI::AnimateWorldButton() { ShowWithPulse(goToWorldButton_->GetTransform()); }

void WinUI::PlayNextLevel() {
  SendClickEvent("ClickNextLevel");
  CloseAnd(&Game::PlayNextLevel);
}

void WinUI::OnGoToWorldButtonClicked() {
  SendClickGoToWorldEvent();
  // An inactive button takes no second click while the window goes.
  goToWorldButton_->SetActive(false);
  VantorFramework::MenuController::Instance()->GoBack();
  Game::ReturnToMenu(isLevelTutorial_);
}
