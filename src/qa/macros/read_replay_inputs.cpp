/*
 * Plays a macro line by line. Starting splits the text, and ReadLineOrLoop then takes each line
 * from the array by index or, once a While has cut the macro into segments, from MacroLoops;
 * RunLine hands it to the action named by its first word. The action asks for the next line, and
 * an empty line or the macro's end stops the replay.
 */
#include "qa/macros/read_replay_inputs.h"

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/scene/find_once.h"
#include "engine/ui/events/event_system.h"
#include "qa/macros/save_replay_inputs.h"
#include "qa/macros/virtual_touch.h"
#include "qa/overlays/pointer_input.h"
#include "shell/platform/native/native_toast.h"

void ReadReplayInputs::Describe(engine::Type<ReadReplayInputs>& type) {
  type.Operation("ReadCurrentMacro", &ReadReplayInputs::ReadCurrentMacro)
      .Operation("StopReadingFile", &ReadReplayInputs::StopReadingFile)
      .Operation("Test", &ReadReplayInputs::Test);
}

engine::Ref<ReadReplayInputs> ReadReplayInputs::Instance() { return engine::FindOnce<ReadReplayInputs>(); }

void ReadReplayInputs::OnCreate() {
  for (const auto system : engine::FindComponents<engine::EventSystem>())
    engine::Destroy(system->GetObject());
  virtualTouch = GetObject().AddComponent<VirtualTouch>();
}

void ReadReplayInputs::StartReadingFile(const std::string& text) {
  NativeToast::Show("Replay is playing", NativeToast::Length::Long);
  Rewind();
  isReadAllowed = true;
  macroToArray = engine::Split(text, "\n");
  OnReading.Invoke(true);
  ReadLineOrLoop();
}

void ReadReplayInputs::StopReadingFile() {
  NativeToast::Show("Replay has ended / stopped", NativeToast::Length::Long);
  Rewind();
  isReadAllowed = false;
  OnReading.Invoke(false);
}

void ReadReplayInputs::Rewind() {
  // Makes the callbacks of InThisReplay that are still waiting do nothing: one made in replay 3
  // now finds number 4.
  ++replayNumber_;
  index = 0;
  loops_ = {};
}

void ReadReplayInputs::ReadCurrentMacro() {
  StartReadingFile(SaveReplayInputs::Instance()->GetCurrentMacro());
}

void ReadReplayInputs::Test() { PointerInput::Toggle(false); }

bool ReadReplayInputs::CompareCurrentAspectRatioWithAnother(int width, int height) {
  // Cross products avoid a division, and 64 bits hold them: 1080 x 1920 matches 540 x 960, as both
  // products are 1036800.
  return std::int64_t{width} * engine::Screen::Height() == std::int64_t{height} * engine::Screen::Width();
}

engine::Callback<> ReadReplayInputs::InThisReplay(engine::Callback<> callback) {
  return {this, [this, callback = std::move(callback), replay = replayNumber_] {
            if (replay == replayNumber_) callback();
          }};
}

void ReadReplayInputs::NextLine() {
  ++index;
  ReadLineOrLoop();
}

// A loop, not a recursion: any number of lines may follow each other within one frame.
void ReadReplayInputs::ReadLineOrLoop() {
  stepWanted_ = true;
  // A call from inside an action only leaves the wish for a step. The loop below takes it up after
  // the action has returned, so the words that the action reads stay unchanged.
  if (std::exchange(stepping_, true)) return;
  try {
    while (std::exchange(stepWanted_, false) && isReadAllowed) {
      if (loops_.HasSegments()) {
        StepThroughLoops();
      } else {
        RunLine(index >= 0 && index < std::ssize(macroToArray) ? macroToArray[index] : "");
      }
    }
  } catch (...) {
    // Left set, it would make every later call return at once, and no replay could run.
    stepping_ = false;
    throw;
  }
  stepping_ = false;
}

void ReadReplayInputs::StepThroughLoops() {
  try {
    RunLine(loops_.ReadLoop().value_or(""));
  } catch (const std::exception& error) {
    engine::LogWarning(error.what());
    StopReadingFile();
  }
}

void ReadReplayInputs::RunLine(const std::string& line) {
  macroArrayToActions = engine::Split(line, " ");
  currentAction = macroArrayToActions.front();
  if (currentAction.empty()) return StopReadingFile();
  const auto state = statesWithId.find(engine::TrimStart(currentAction));
  if (state != statesWithId.end()) state->second->Handle(*this);
}
