#pragma once

#include "narrative/tutorial/tutorial_block_base.h"

namespace engine {
class Button;
}

/// Shows some objects while its step runs, with an optional button that finishes the step.
class BasicTutorialBlock : public TutorialBlockBase {
 public:
  static void Describe(engine::Type<BasicTutorialBlock>& type);

  engine::Ref<engine::Button> okButton;
  std::vector<engine::Ref<engine::SceneObject>> objectsToShow;

 protected:
  void OnCreate() override;
  void OnTrigger() override;
  void OnFinish() override;

 private:
  void Show(bool shown) const;
};
