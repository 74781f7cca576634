/*
 * Tells whether a tutorial step has reached the state that the member waits for, looking the step
 * up by its key at each call and keeping no copy of the answer.
 */
#include "narrative/gates/n_tutorial_activity_member.h"

#include "narrative/tutorial/tutorial_manager.h"

void NTutorialActivityMember::Describe(engine::Type<NTutorialActivityMember>& type) {
  type.Field("activities", &NTutorialActivityMember::activities)
      .Field("tutorialKey", &NTutorialActivityMember::tutorialKey)
      .Field("executionType", &NTutorialActivityMember::executionType);
}

bool NTutorialActivityMember::GetState() const {
  using enum NTutorialActivityMemberExecutionType;
  const TutorialBlock& step = TutorialManager::Step(tutorialKey);
  switch (executionType) {
    case Finished:
      return step.Finished();
    case Triggered:
      return step.Triggered();
    case TriggeredAndFinished:
      return step.Triggered() && step.Finished();
  }
  // Reached only by a value outside the three enumerators, which counts as not being in the state.
  return false;
}
