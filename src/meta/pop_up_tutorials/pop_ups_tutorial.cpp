/*
 * Decides when a tutorial's moment turns into a pop-up, and lets one through at a time. Level
 * events start and stop the watching, a trigger puts its tutorial into waiting_, and a routine
 * checks frame by frame until the level is calm. Showing sets the shared active flag, which
 * PopUpTutorialButton clears when it closes.
 */
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"

#include "engine/prelude.h"
#include "engine/ui/events/input_module.h"
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"
#include "meta/pop_up_tutorials/tutorial_event.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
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
  Game::OnLevelFailedEvent.Add(this, &PopUpsTutorial::Drop);
}

void PopUpsTutorial::InitTutorials() {
  // A lesson still waiting from the level before must not show in this one.
  Drop();
  for (const auto event : tutorialEvents_) event->Init();
}

// Completing a level also stops the events from watching, while a failure just drops the waiting
// lesson. Init finishes an event before it watches anew, so either way the next level starts
// afresh.
void PopUpsTutorial::FinishTutorials() {
  Drop();
  for (const auto event : tutorialEvents_) event->Finish();
}

void PopUpsTutorial::OnTutorialTriggered(PopUpTutorialID id) {
  const auto event = std::ranges::find(tutorialEvents_, id, [](auto listed) { return listed->EventID; });
  if (IsActive() || waiting_ || !Game::IsGameActive() || event == tutorialEvents_.end()) return;
  // Set before the routine starts, since the routine ends at once when nothing waits, and so that
  // further triggers are turned away.
  waiting_ = *event;
  StartRoutine(ShowWhenCalm());
}

// A pause that holds the level still is no calm: the lesson waits on, for the level to go on. One that no
// longer holds by then, as a tray whose triples have left, is dropped unseen; its next moment brings it.
engine::Routine PopUpsTutorial::ShowWhenCalm() {
  while (waiting_ && !IsCalm()) co_await engine::NextFrame{};
  // Empty if Drop ran during the wait. Taking the lesson out also means that, should two routines
  // overlap, one shows it and the other finds nothing.
  const auto event = std::exchange(waiting_, nullptr);
  if (event && event->StillHolds()) Show(event);
}

bool PopUpsTutorial::IsCalm() {
  // Unscaled time, so a changed time scale neither stretches nor shortens the pause.
  const double sinceTap = engine::Time::UnscaledNow() - engine::InputModule::LastPressTime();
  const auto dock = VantorCustom_DockBehavior::Instance();
  // A level without a dock counts as settled.
  return Game::IsGameActive() && engine::Time::Reached(sinceTap, kCalmSeconds) &&
         (!dock || dock->HasSettled());
}

void PopUpsTutorial::Show(engine::Ref<TutorialEvent> event) {
  // The flag goes up before the event, so listeners already see a tutorial as active, and a Closed
  // from one of them is not overwritten.
  Opened();
  TutorialTriggered.Invoke(event);
  VantorFramework::MenuController::Instance()->HideWindow(VantorFramework::WindowIDs::INGAME_GAME_WINDOW_ID);
}
