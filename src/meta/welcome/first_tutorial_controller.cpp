/*
 * Links the welcome dialogue to analytics and to the first level's tutorial. The flowchart reports
 * the start and the finish of the dialogue as events, and OnInitialDialogueFinished hands control
 * back to the tutorial.
 */
#include "meta/welcome/first_tutorial_controller.h"

#include "engine/core/log.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "puzzle/tutorial/first_level_tutorial.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "shell/framework/string_extentions.h"

namespace {

void SendEvent(const std::string& name) {
  engine::Log(VantorFramework::StringExtentions::SetColor("Send " + name + " event", "magenta"));
  GkAnalyticsAdapter::SendEvent(name);
}

}  // namespace

void FirstTutorialController::Describe(engine::Type<FirstTutorialController>& type) {
  type.Field("_FirstTutorialDialogueFlowchart", &FirstTutorialController::FirstTutorialDialogueFlowchart_)
      .Operation("SendStartWelcomeDialogueEvent", &FirstTutorialController::SendStartWelcomeDialogueEvent)
      .Operation("SendFinishWelcomeDialogueEvent", &FirstTutorialController::SendFinishWelcomeDialogueEvent)
      .Operation("OnInitialDialogueFinished", &FirstTutorialController::OnInitialDialogueFinished);
}

void FirstTutorialController::SendStartWelcomeDialogueEvent() { SendEvent("StartWelcomeDialogue"); }

void FirstTutorialController::SendFinishWelcomeDialogueEvent() { SendEvent("FinishWelcomeDialogue"); }

// The tutorial registered as FirstLevel must exist and be a FirstLevelTutorial, since the result
// of the cast is used at once. Sending the finish event does not continue the level; this separate
// call does.
void FirstTutorialController::OnInitialDialogueFinished() {
  TutorialController::GetTutorial(TutorialID::FirstLevel)
      .As<FirstLevelTutorial>()
      ->ContinueTutorialAfterDialogue();
}
