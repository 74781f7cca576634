#include "narrative/tutorial/tutorial_commands.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "narrative/tutorial/tutorial_manager.h"

void DelayedTutorialCommand::Describe(engine::Type<DelayedTutorialCommand>& type) {
  type.Base<Command>().Field("delay", &DelayedTutorialCommand::delay);
}

void DelayedTutorialCommand::OnEnter() {
  Continue();
  const engine::Callback<> act(this, &DelayedTutorialCommand::Act);
  if (delay == 0) return act();
  GetFlowchart().CallAfter(delay, act);
}

void SetTutorialBlockState::Describe(engine::Type<SetTutorialBlockState>& type) {
  type.Base<DelayedTutorialCommand>()
      .Field("key", &SetTutorialBlockState::key)
      .Field("state", &SetTutorialBlockState::state);
}

void SetTutorialBlockState::Act() {
  if (state == BlockState::Trigger) TutorialManager::Step(key).Trigger();
  if (state == BlockState::Finish) TutorialManager::Step(key).Finish();
}

void CallTutorialBlockFunction::Describe(engine::Type<CallTutorialBlockFunction>& type) {
  type.Base<DelayedTutorialCommand>()
      .Field("blockType", &CallTutorialBlockFunction::blockType)
      .Field("blockFunction", &CallTutorialBlockFunction::blockFunction);
}

void CallTutorialBlockFunction::Act() {
  const engine::TypeInfo* type = engine::FindType(blockType);
  const engine::OperationInfo* operation = type ? type->FindOperation(blockFunction) : nullptr;
  if (!operation || operation->parameter) {
    return engine::LogError("{}: there is no {}.{} without arguments", LogName(), blockType, blockFunction);
  }
  engine::Object* target = engine::Object::WithId(engine::FindComponent(type->cast));
  if (!target) return engine::LogError("There's no object in the scene of the type {0}", blockType);
  operation->invoke(*target, nullptr);
}
