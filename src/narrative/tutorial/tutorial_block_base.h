#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "narrative/tutorial/tutorial_keys.h"

/// Reacts to one tutorial step for as long as it lives. It destroys its object if the step is over already.
class TutorialBlockBase : public engine::Component {
 public:
  static void Describe(engine::Type<TutorialBlockBase>& type);

  TutorialKeys key = TutorialKeys::None;
  engine::CallList<> onTrigger;
  engine::CallList<> onFinish;

 protected:
  void OnCreate() override;
  virtual void OnTrigger() { onTrigger.Invoke(); }
  virtual void OnFinish() { onFinish.Invoke(); }
};
