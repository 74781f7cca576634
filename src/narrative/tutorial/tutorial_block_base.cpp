#include "narrative/tutorial/tutorial_block_base.h"

#include "engine/scene/lifetime.h"
#include "narrative/tutorial/tutorial_manager.h"

void TutorialBlockBase::Describe(engine::Type<TutorialBlockBase>& type) {
  type.Field("key", &TutorialBlockBase::key)
      .Field("onTrigger", &TutorialBlockBase::onTrigger)
      .Field("onFinish", &TutorialBlockBase::onFinish);
}

void TutorialBlockBase::OnCreate() {
  TutorialBlock& step = TutorialManager::Step(key);
  if (step.Finished()) return engine::Destroy(GetObject());
  step.onTrigger.Add(this, &TutorialBlockBase::OnTrigger);
  step.onFinish.Add(this, &TutorialBlockBase::OnFinish);
}
