#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/guid.h"
#include "engine/types/type.h"
#include "narrative/tutorial/tutorial_keys.h"

namespace Glimmerbark::VeziRivezurev {
class VariableRev;
}

enum class TutorialBlockStateType { Triggered, Finished };

/// One step of a tutorial: first triggered, then finished. Both facts are saved.
class TutorialBlock {
 public:
  using VariableRev = Glimmerbark::VeziRivezurev::VariableRev;

  /// One saved flag.
  struct State {
    static void Describe(engine::Type<State>& description);

    TutorialBlockStateType type = TutorialBlockStateType::Triggered;
    int id = 0;
    /// Of its save variable.
    std::string guid;

    engine::Guid Guid() const { return guid.empty() ? engine::Guid() : engine::Guid::Parse(guid); }
    /// The variable's name, such as "Triggered_5109".
    std::string SaveKey() const;
    bool Value() const;
    void SetValue(bool value) const;
    VariableRev Declaration() const;
  };

  static void Describe(engine::Type<TutorialBlock>& type);

  engine::Event<> onTrigger;
  engine::Event<> onFinish;

  int Id() const { return id_; }
  int Order() const { return order_; }
  TutorialKeys Key() const { return key_; }
  /// The step that must be finished before this one can trigger, or `None`.
  TutorialKeys BlockFinishedForTrigger() const { return blockFinishedForTrigger_; }

  bool Triggered() const { return triggeredState_.Value(); }
  void SetTriggered(bool value) { triggeredState_.SetValue(value); }
  bool Finished() const { return finishedState_.Value(); }
  void SetFinished(bool value) { finishedState_.SetValue(value); }

  bool CanTrigger() const;
  bool CanFinish() const { return Triggered() && !Finished(); }
  /// `onTriggered` runs before the step's own listeners. Both say whether anything happened.
  bool Trigger(const engine::Callback<>& onTriggered = {});
  bool Finish(bool force = false);

  // For authoring: numbers the step and lists the variables that it needs; derives the rest from `id`.
  void Initialize(int blockIndex, std::vector<VariableRev>& declarations);
  void ValidateKey();

 private:
  int id_ = 0;
  int order_ = 0;
  std::string name_;
  TutorialKeys key_ = TutorialKeys::None;
  TutorialKeys blockFinishedForTrigger_ = TutorialKeys::None;
  State triggeredState_;
  State finishedState_;
};
