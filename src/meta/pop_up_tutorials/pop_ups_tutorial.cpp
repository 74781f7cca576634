#include "meta/pop_up_tutorials/pop_ups_tutorial.h"

#include "engine/prelude.h"
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"
#include "meta/pop_up_tutorials/tutorial_event.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/windows/menu_controller.h"

using Game = CustomManagers::VantorCustom_GameController;

void PopUpsTutorial::Describe(engine::Type<PopUpsTutorial>& type) {
  type.Field("_TutorialEvents", &PopUpsTutorial::tutorialEvents_)
      .Field("_PopUpsButtons", &PopUpsTutorial::popUpsButtons_);
}

void PopUpsTutorial::OnStart() {
  for (const auto event : tutorialEvents_)
    event->TriggerEvent.Add(this, &PopUpsTutorial::OnTutorialTriggered);
  Game::OnLevelStartEvent.Add(this, &PopUpsTutorial::InitTutorials);
  Game::OnLevelCompletedEvent.Add(this, &PopUpsTutorial::FinishTutorials);
}

void PopUpsTutorial::InitTutorials() {
  for (const auto event : tutorialEvents_) event->Init();
}

void PopUpsTutorial::FinishTutorials() {
  for (const auto event : tutorialEvents_) event->Finish();
}

void PopUpsTutorial::OnTutorialTriggered(PopUpTutorialID id) {
  const auto event = std::ranges::find(tutorialEvents_, id, [](auto listed) { return listed->EventID; });
  if (IsActive || !Game::IsGameActive() || event == tutorialEvents_.end()) return;
  IsActive = true;
  TutorialTriggered.Invoke(*event);
  VantorFramework::MenuController::Instance()->HideWindow(VantorFramework::WindowIDs::INGAME_GAME_WINDOW_ID);
}
