#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "qa/macros/action_states.h"
#include "qa/macros/macro_loops.h"
#include "qa/macros/replay_utils.h"

class VirtualTouch;

/// Plays a macro (docs/macros.md) on the running game. Its object takes the place of every event system.
class ReadReplayInputs : public engine::Component {
 public:
  static void Describe(engine::Type<ReadReplayInputs>& type);
  static engine::Ref<ReadReplayInputs> Instance();

  /// True before a replay's first line, false at its end.
  static inline engine::Event<bool> OnReading;

  engine::Ref<VirtualTouch> virtualTouch;

  /// Replaces a replay that is running. A malformed line ends a replay inside loops; outside them it throws
  /// to whoever continued the replay, which then rests until it is stopped.
  void StartReadingFile(const std::string& text);
  void StopReadingFile();
  /// Plays what was recorded last; throws when there is nothing.
  void ReadCurrentMacro();
  /// Switches the touch overlay.
  void Test();

  bool IsReading() const { return isReadAllowed; }

  // The rest is for the actions.
  const ReplayUtils::Words& MacroArrayToActions() const { return macroArrayToActions; }
  int WidthSaved() const { return widthSaved; }
  void SetWidthSaved(int width) { widthSaved = width; }
  int HeightSaved() const { return heightSaved; }
  void SetHeightSaved(int height) { heightSaved = height; }
  int LoopTimes() const { return loopTimes; }
  void SetLoopTimes(int times) { loopTimes = times; }
  int Index() const { return index; }
  void SetIndex(int line) { index = line; }
  int SavedLoopIndex() const { return loops_.SavedLoopIndex(); }

  static bool CompareCurrentAspectRatioWithAnother(int width, int height);

  void FindWhile() { loops_.FindWhile(macroToArray); }
  /// Runs the next line; from inside an action, as soon as that has returned.
  void ReadLineOrLoop();
  void NextLine();
  engine::Callback<> NextLineLater() { return InThisReplay({this, &ReadReplayInputs::NextLine}); }
  /// A callback that does nothing once the present replay has ended or been replaced.
  engine::Callback<> InThisReplay(engine::Callback<> callback);

 private:
  void OnCreate() override;

  void Rewind();
  void StepThroughLoops();
  void RunLine(const std::string& line);

  std::vector<std::string> macroToArray;
  int index = 0;
  ReplayUtils::Words macroArrayToActions;
  std::string currentAction;
  bool isReadAllowed = false;
  /// Of the last "Resolution" line, also that of an earlier replay.
  int widthSaved = 0, heightSaved = 0;
  int loopTimes = 0;
  IActionState::ByWord statesWithId = IActionState::CreateAll();
  MacroLoops loops_;
  /// Changes with every start and stop.
  int replayNumber_ = 0;
  bool stepping_ = false;
  bool stepWanted_ = false;
};
