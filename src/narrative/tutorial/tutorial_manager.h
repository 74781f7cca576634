#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/per_world.h"
#include "narrative/tutorial/tutorial_block.h"

/// The keyed steps of the tutorials. A key without a step throws `std::out_of_range`.
class TutorialManager final : public engine::Asset {
 public:
  static constexpr std::string_view PathInResources = "Others/TutorialManager";

  static void Describe(engine::Type<TutorialManager>& type);

  /// Its first use in a launch clears the triggered flags, so that an interrupted step can trigger again.
  /// None, with an error, when there is no asset.
  static engine::Ref<TutorialManager> Instance();
  static engine::Ref<TutorialManager> GetInstance() { return Instance(); }
  static TutorialBlock& Step(TutorialKeys key);

  /// While another step runs it gives false, and triggers this one when that one finishes. `onFinish` is not
  /// used.
  static bool Trigger(TutorialKeys key, engine::Callback<> onTrigger = {},
                      const engine::Callback<>& onFinish = {});
  static bool Finish(TutorialKeys key) { return Step(key).Finish(false); }
  static bool ForceFinish(TutorialKeys key) { return Step(key).Finish(true); }

  static bool CanTrigger(TutorialKeys key) { return Step(key).CanTrigger(); }
  static bool CanFinish(TutorialKeys key) { return Step(key).CanFinish(); }
  static bool Triggered(TutorialKeys key) { return Step(key).Triggered(); }
  static bool Finished(TutorialKeys key) { return Step(key).Finished(); }
  static bool GetState(TutorialKeys key, TutorialBlockStateType type);
  static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
  static void Reset(TutorialKeys key);

  static bool AnyTriggered();
  /// Drops the triggered step of the lowest key, without finishing it.
  static bool CancelAnyTriggered();
  static bool AnyFinished();
  static bool AreAllStepsFinished();

  /// In this launch; null until one has.
  static const TutorialBlock* LastFinishedBlock();
  static void UpdateLastFinishedBlock(const TutorialBlock& block);

  /// For authors only.
  std::vector<std::string> keys;
  std::vector<TutorialBlock> blocks;

  void CleanAllNotTriggered();

 private:
  // A `Ref` reads as none once its world has gone, and then the next world loads its own.
  static inline engine::Ref<TutorialManager> instance_;
  static inline engine::PerWorld<TutorialKeys> lastFinished_{TutorialKeys::None};
};
