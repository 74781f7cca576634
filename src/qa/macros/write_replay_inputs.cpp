/*
 * Turns live touches into the lines of a text macro. StartRecording waits a second before
 * BeginMacro opens the recording; from then on OnFrame hands each touch to the pinch detector or
 * to the tap and swipe detector, by the number of fingers. Gestures go through WriteGesture and
 * edited text through WriteField, and both end in WriteTxt, which grows the macro and publishes
 * all of it.
 */
#include "qa/macros/write_replay_inputs.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/scene/find_once.h"
#include "engine/ui/controls/input_field.h"
#include "qa/keyboard/virtual_key_board.h"
#include "qa/macros/save_replay_inputs.h"
#include "shell/platform/native/native_toast.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Both limits are strict: a travel of exactly 50 is still a tap.
constexpr float kSwipePixels = 50;
constexpr float kPinchPixels = 20;

/// A finger's travel is the change of its distance from the screen's origin.
float Travel(Vec2 start, Vec2 end) { return std::abs(glm::length(start) - glm::length(end)); }

/// Touches are placed on the game's own area, which in a window with bars is less than the display.
engine::DisplayMode ScreenMode() {
  return {engine::Screen::Size(), engine::Host::Current().GetDisplayMode().refreshRate};
}

}  // namespace

void WriteReplayInputs::Describe(engine::Type<WriteReplayInputs>& type) {
  type.Field("virtualKeyboard", &WriteReplayInputs::virtualKeyboard);
}

engine::Ref<WriteReplayInputs> WriteReplayInputs::Instance() { return engine::FindOnce<WriteReplayInputs>(); }

void WriteReplayInputs::StartRecording() {
  NativeToast::Show("Recording starts in 1 second...", NativeToast::Length::Long);
  // A second start within the second replaces the pending countdown, so BeginMacro runs once.
  countdown_.Stop();
  countdown_ = CallAfter(1, {this, &WriteReplayInputs::BeginMacro});
}

void WriteReplayInputs::BeginMacro() {
  sb.clear();
  SaveReplayInputs::Instance()->ClearReplayMacro();
  isWriting = IsWriteAllowed = true;
  actualTime = 0;
}

void WriteReplayInputs::StopRecording() {
  NativeToast::Show("Recording has being stopped", NativeToast::Length::Long);
  // Without this, a stop during the countdown would be followed by a recording that begins anyway.
  countdown_.Stop();
  isWriting = IsWriteAllowed = false;
  actualTime = timer = 0;
}

std::string WriteReplayInputs::GetActualTimer() const {
  // The fraction is cut off: 125.9 becomes 125, which splits into 2 minutes and 5 seconds.
  const int seconds = static_cast<int>(timer);
  return engine::Format("{0:0}:{1:00}", seconds / 60, seconds % 60);
}

void WriteReplayInputs::OnFrame() {
  if (!isWriting || !IsWriteAllowed) {
    // Set in every frame that does not record, and cleared only by a press seen while recording. A
    // finger already down when recording begins or resumes is thus ignored until the next press.
    missedPress_ = true;
    return;
  }
  timer += engine::Time::DeltaTime();
  actualTime += engine::Time::DeltaTime();
  if (Input::PointerPressed()) missedPress_ = false;
  if (missedPress_) return;
  const auto touches = Input::Touches();
  for (const engine::Touch& touch : touches) {
    // Comes before the detectors, so that the screen's size precedes the coordinates that depend
    // on it.
    if (SaveReplayInputs::Instance()->IsReplayMacroEmpty()) WriteTxt("Resolution " + ScreenMode().ToString());
    // With three or more fingers down neither detector runs, so such a touch leaves no gesture.
    if (touches.size() == 2) DetectPinch(touch);
    if (touches.size() == 1) DetectTapOrSwipe(touch);
  }
}

void WriteReplayInputs::DetectPinch(const engine::Touch& touch) {
  const auto touches = Input::Touches();
  // Whichever finger lands, both starting points are taken anew. What the first finger travelled
  // before the second came down does not count towards the pinch.
  if (touch.phase == TouchPhase::Began) {
    isPinch = false;
    touchZeroStartPos = touches[0].position;
    touchOneStartPos = touches[1].position;
  }
  // The first finger to lift decides, while both positions can still be read. If both lift in the
  // same frame, isPinch keeps the second from writing the pinch again.
  if (touch.phase != TouchPhase::Ended || isPinch) return;
  touchZeroEndPos = touches[0].position;
  touchOneEndPos = touches[1].position;
  // Both fingers must travel far enough. If their distances from the origin go from 400 to 430 and
  // from 900 to 880, the travels are 30 and 20, and the second is not above 20, so there is no
  // pinch.
  isPinch = Travel(touchZeroStartPos, touchZeroEndPos) > kPinchPixels &&
            Travel(touchOneStartPos, touchOneEndPos) > kPinchPixels;
  if (isPinch) WriteGesture("Pinch", {touchZeroStartPos, touchZeroEndPos, touchOneStartPos, touchOneEndPos});
}

void WriteReplayInputs::DetectTapOrSwipe(const engine::Touch& touch) {
  if (touch.phase == TouchPhase::Began) startTouchPosition = touch.position;
  if (touch.phase != TouchPhase::Ended) return;
  endTouchPosition = touch.position;
  if (Travel(startTouchPosition, endTouchPosition) > kSwipePixels) {
    return WriteGesture("Swipe", {startTouchPosition, endTouchPosition});
  }
  DetectInputField();
  WriteGesture("Tap", {endTouchPosition});
}

void WriteReplayInputs::DetectInputField() {
  const auto field = VirtualKeyBoard::SelectedField();
  if (!field) return;
  virtualKeyboard->tmpField = field;
  // A field tapped twice before its edit ends would otherwise have two listeners and write its
  // text twice.
  field->onEndEdit.RemoveAllOf(this);
  field->onEndEdit.Add(this, [this, field](const std::string& text) {
    // The listener serves one edit and then removes itself; the next tap on the field adds it
    // again. Text finished after the recording has stopped is dropped.
    field->onEndEdit.RemoveAllOf(this);
    if (isWriting) WriteField(text);
  });
}

void WriteReplayInputs::WriteGesture(std::string action, std::initializer_list<Vec2> points) {
  // Reading the clock also resets it, so gestures at 1.5 s and 4 s give waits of 1.5 and 2.5. A
  // tap at (120, 80) then adds "Tap 120 80".
  WriteTxt(engine::Format("Wait {0}", std::exchange(actualTime, 0)));
  for (const Vec2& point : points) action += engine::Format(" {0} {1}", point.x, point.y);
  WriteTxt(action);
}

void WriteReplayInputs::WriteField(const std::string& text) {
  // A macro has one entry per line, so a raw line break in the text would split the entry. No wait
  // is written and actualTime runs on, so the time spent typing falls into the next gesture's
  // wait.
  WriteTxt("Field " + engine::Replace(text, "\n", "\\n"));
  virtualKeyboard->tmpField = virtualKeyboard->legacyField = nullptr;
}

void WriteReplayInputs::WriteTxt(const std::string& line) {
  sb += line + '\n';
  OnWritingInputs.Invoke(sb);
}
