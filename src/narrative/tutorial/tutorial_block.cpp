#include "narrative/tutorial/tutorial_block.h"

#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"
#include "narrative/tutorial/tutorial_manager.h"

void TutorialBlock::State::Describe(engine::Type<State>& description) {
  description.Field("type", &State::type).Field("id", &State::id).Field("guid", &State::guid);
}

std::string TutorialBlock::State::SaveKey() const { return fmt::format("{}_{}", engine::EnumName(type), id); }

bool TutorialBlock::State::Value() const { return SaveManager::GetPersistentVariable(Guid(), false); }

void TutorialBlock::State::SetValue(bool value) const { SaveManager::SetPersistentVariable(Guid(), value); }

TutorialBlock::VariableRev TutorialBlock::State::Declaration() const {
  const std::string about = fmt::format("{} {}", engine::EnumName(type), id);
  return {SaveKey(), "False", Glimmerbark::VeziRivezurev::TypeData::Bool, "Tutorial", about, Guid()};
}

void TutorialBlock::Describe(engine::Type<TutorialBlock>& type) {
  type.Field("id", &TutorialBlock::id_)
      .Field("order", &TutorialBlock::order_)
      .Field("name", &TutorialBlock::name_)
      .Field("key", &TutorialBlock::key_)
      .Field("blockFinishedForTrigger", &TutorialBlock::blockFinishedForTrigger_)
      .Field("triggeredState", &TutorialBlock::triggeredState_)
      .Field("finishedState", &TutorialBlock::finishedState_);
}

bool TutorialBlock::CanTrigger() const {
  if (Triggered() || Finished()) return false;
  return blockFinishedForTrigger_ == TutorialKeys::None ||
         TutorialManager::Finished(blockFinishedForTrigger_);
}

bool TutorialBlock::Trigger(const engine::Callback<>& onTriggered) {
  if (!CanTrigger()) return false;
  SetTriggered(true);
  onTriggered();
  onTrigger.Invoke();
  return true;
}

bool TutorialBlock::Finish(bool force) {
  if (!force && !CanFinish()) return false;
  SetTriggered(false);
  SetFinished(true);
  onFinish.Invoke();
  return true;
}

void TutorialBlock::Initialize(int blockIndex, std::vector<VariableRev>& declarations) {
  order_ = blockIndex + 1;
  declarations = {triggeredState_.Declaration(), finishedState_.Declaration()};
}

void TutorialBlock::ValidateKey() {
  key_ = static_cast<TutorialKeys>(id_);
  triggeredState_.type = TutorialBlockStateType::Triggered;
  finishedState_.type = TutorialBlockStateType::Finished;
  triggeredState_.id = finishedState_.id = id_;
}
