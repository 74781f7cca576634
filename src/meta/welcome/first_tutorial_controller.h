#pragma once

#include "engine/scene/component.h"

namespace Flowkit {
class Flowchart;
}

/// Holds the welcome dialogue, which the first tutorial level starts.
class FirstTutorialController final : public engine::Component {
 public:
  static void Describe(engine::Type<FirstTutorialController>& type);

  static inline engine::Ref<FirstTutorialController> Instance;

  engine::Ref<Flowkit::Flowchart> FirstTutorialDialogueFlowchart() const {
    return FirstTutorialDialogueFlowchart_;
  }

  // The flowchart calls these.
  void SendStartWelcomeDialogueEvent();
  void SendFinishWelcomeDialogueEvent();
  /// Lets the first tutorial level go on.
  void OnInitialDialogueFinished();

 private:
  void OnCreate() override { Instance = this; }

  engine::Ref<Flowkit::Flowchart> FirstTutorialDialogueFlowchart_;
};
