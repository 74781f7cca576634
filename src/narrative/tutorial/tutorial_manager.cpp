#include "narrative/tutorial/tutorial_manager.h"

#include "engine/prelude.h"
#include "narrative/tutorial/tutorial_manager_controller.h"
#include "online/firebase/firebase_manager.h"

namespace {

/// By rising key; null when no step has the flag.
TutorialBlock* FirstStepWith(TutorialBlockStateType flag) {
  for (const auto& [key, name] : engine::EnumMembers<TutorialKeys>()) {
    if (key != TutorialKeys::None && TutorialManager::GetState(key, flag)) return &TutorialManager::Step(key);
  }
  return nullptr;
}

}  // namespace

void TutorialManager::Describe(engine::Type<TutorialManager>& type) {
  type.Field("keys", &TutorialManager::keys).Field("blocks", &TutorialManager::blocks);
}

engine::Ref<TutorialManager> TutorialManager::Instance() {
  if (instance_) return instance_;
  // Set before the controller is made, whose create step comes back here.
  instance_ = engine::Assets::Load<TutorialManager>(PathInResources);
  if (!instance_) {
    engine::LogError("Tutorial Manager didn't found in {0}", PathInResources);
    return nullptr;
  }
  instance_->CleanAllNotTriggered();
  TutorialManagerController::CreateInstance();
  return instance_;
}

TutorialBlock& TutorialManager::Step(TutorialKeys key) {
  auto& steps = Instance()->blocks;
  const auto found = std::ranges::find(steps, key, &TutorialBlock::Key);
  if (found == steps.end()) throw std::out_of_range("there is no tutorial step " + engine::EnumName(key));
  return *found;
}

bool TutorialManager::Trigger(TutorialKeys key, engine::Callback<> onTrigger, const engine::Callback<>&) {
  auto& steps = Instance()->blocks;
  const auto running = std::ranges::find_if(steps, &TutorialBlock::Triggered);
  if (running == steps.end()) return Step(key).Trigger(onTrigger);
  running->onFinish.Add(instance_, [key, onTrigger = std::move(onTrigger)] { Step(key).Trigger(onTrigger); });
  return false;
}

bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
  if (type == TutorialBlockStateType::Triggered) return Triggered(key);
  return type == TutorialBlockStateType::Finished && Finished(key);
}

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
  if (type == TutorialBlockStateType::Triggered) Step(key).SetTriggered(value);
  if (type == TutorialBlockStateType::Finished) Step(key).SetFinished(value);
}

void TutorialManager::Reset(TutorialKeys key) {
  Step(key).SetTriggered(false);
  Step(key).SetFinished(false);
}

bool TutorialManager::AnyTriggered() { return FirstStepWith(TutorialBlockStateType::Triggered) != nullptr; }

bool TutorialManager::CancelAnyTriggered() {
  TutorialBlock* step = FirstStepWith(TutorialBlockStateType::Triggered);
  if (step) step->SetTriggered(false);
  return step != nullptr;
}

bool TutorialManager::AnyFinished() { return FirstStepWith(TutorialBlockStateType::Finished) != nullptr; }

bool TutorialManager::AreAllStepsFinished() {
  return std::ranges::all_of(Instance()->blocks, &TutorialBlock::Finished);
}

const TutorialBlock* TutorialManager::LastFinishedBlock() {
  return lastFinished_ == TutorialKeys::None ? nullptr : &Step(lastFinished_);
}

void TutorialManager::UpdateLastFinishedBlock(const TutorialBlock& block) {
  lastFinished_ = block.Key();
  *FirebaseManager::lastFinishedTutorialStep = block.Order();
}

void TutorialManager::CleanAllNotTriggered() {
  for (TutorialBlock& step : blocks) {
    if (step.Triggered()) step.SetTriggered(false);
  }
}
