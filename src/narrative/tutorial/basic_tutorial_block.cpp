#include "narrative/tutorial/basic_tutorial_block.h"

#include "engine/ui/controls/button.h"
#include "narrative/tutorial/tutorial_manager.h"

void BasicTutorialBlock::Describe(engine::Type<BasicTutorialBlock>& type) {
  type.Base<TutorialBlockBase>()
      .Field("okButton", &BasicTutorialBlock::okButton)
      .Field("objectsToShow", &BasicTutorialBlock::objectsToShow);
}

void BasicTutorialBlock::OnCreate() {
  TutorialBlockBase::OnCreate();
  if (okButton) okButton->onClick.Add(this, [this] { TutorialManager::Finish(key); });
}

void BasicTutorialBlock::OnTrigger() {
  TutorialBlockBase::OnTrigger();
  Show(true);
}

void BasicTutorialBlock::OnFinish() {
  TutorialBlockBase::OnFinish();
  Show(false);
}

void BasicTutorialBlock::Show(bool shown) const {
  for (const auto object : objectsToShow) {
    if (object) object->SetActive(shown);
  }
}
