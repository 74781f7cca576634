#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Holds the saved flag of the main tutorial.
class PuddleTutorialController : public engine::Component {
 public:
  static void Describe(engine::Type<PuddleTutorialController>& type);

  static inline engine::Ref<PuddleTutorialController> Instance;

  engine::Event<bool> OnTutorialFinishedEvent;

  bool MainTutorialHasFinished() const;
  bool IsAnyTutorialActive() const { return !MainTutorialHasFinished(); }
  void OnTutorialFinished();
  /// The main tutorial has no steps here, so this only logs.
  void TriggerSteps();

 private:
  void OnCreate() override { Instance = this; }
};
