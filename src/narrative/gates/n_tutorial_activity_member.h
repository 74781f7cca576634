#pragma once

#include "engine/types/type.h"
#include "narrative/activities/activity_list.h"
#include "narrative/tutorial/tutorial_keys.h"

enum class NTutorialActivityMemberExecutionType { Finished, Triggered, TriggeredAndFinished };

/// The company that an activity keeps, to the exclusion of all else, once a tutorial step is in some state.
struct NTutorialActivityMember {
  static void Describe(engine::Type<NTutorialActivityMember>& type);

  ActivityList activities;
  TutorialKeys tutorialKey = TutorialKeys::None;
  NTutorialActivityMemberExecutionType executionType = NTutorialActivityMemberExecutionType::Finished;

  bool GetState() const;
};
