#pragma once

#include "flowkit/flow/command.h"
#include "narrative/tutorial/tutorial_keys.h"

/// Lets its block go on at once, and acts after `delay` seconds unless the flowchart has gone by then.
class DelayedTutorialCommand : public Flowkit::Command {
 public:
  static void Describe(engine::Type<DelayedTutorialCommand>& type);

  float delay = 0;

 private:
  void OnEnter() override;
  virtual void Act() = 0;
};

/// Triggers a step, without waiting for one that runs, or finishes it.
class SetTutorialBlockState final : public DelayedTutorialCommand {
 public:
  enum class BlockState { Trigger, Finish };

  static void Describe(engine::Type<SetTutorialBlockState>& type);

  TutorialKeys key = TutorialKeys::None;
  BlockState state = BlockState::Trigger;

 private:
  void Act() override;
};

/// Calls an operation of the first component of a type in the loaded scenes.
class CallTutorialBlockFunction final : public DelayedTutorialCommand {
 public:
  static void Describe(engine::Type<CallTutorialBlockFunction>& type);

  std::string blockType;
  std::string blockFunction;

  std::string GetSummary() const override {
    return blockType.empty() ? "" : blockType + ": " + blockFunction;
  }

 private:
  void Act() override;
};
