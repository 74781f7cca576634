/*
 * Plays two scripted fingers by posting finger events to the engine's input and mirroring them in
 * the shared touch records. TapAt raises delivering_, Process lowers it once the input has nothing
 * pending, and AwaitDelivery polls it frame by frame. Hold strings a press, moves and a release
 * together over several frames.
 */
#include "qa/macros/virtual_touch.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/controls/input_field.h"
#include "qa/keyboard/virtual_key_board.h"

using engine::Callback;
using engine::FingerAction;
using engine::FingerEvent;
using engine::Input;
using engine::Vec2;

void VirtualTouch::TapAt(int i, float x, float y, bool pressed) {
  // The whole record is replaced, so radius and deltaPosition drop to zero at each press and
  // release. Hold therefore sets the radius after TapAt, not before. An index other than 0 or 1
  // throws.
  touches->at(i) = {.position = {x, y}};
  *touchCount += pressed ? 1 : -1;
  delivering_ = true;
  Input::Post(FingerEvent{pressed ? FingerAction::Down : FingerAction::Up, {x, y}, i});
}

void VirtualTouch::HoldClickOverSeconds(Callback<> then, int i, Vec2 start, Vec2 end, float seconds) {
  RoutineHost().StartRoutine(Hold(std::move(then), i, start, end, seconds));
}

engine::Routine VirtualTouch::Hold(Callback<> then, int i, Vec2 position, Vec2 end, float seconds) {
  TapAt(i, position.x, position.y, true);
  (*touches)[i].radius = 10;
  Vec2 previous(0);
  for (float elapsed = 0; elapsed < seconds;) {
    // Each step covers a share of the distance still left. With seconds = 1 and frames of 0.25 s
    // the shares are 0, 0.25, 0.5 and 0.75, so a drag from 0 towards 100 goes through 0, 25, 62.5
    // and about 90.6.
    position += (end - position) * (elapsed / seconds);
    elapsed += engine::Time::DeltaTime();
    MoveTo(i, position, std::exchange(previous, position));
    co_await engine::NextFrame{};
  }
  TapAt(i, position.x, position.y, false);
  (*touches)[i].radius = 1;
  then();
}

void VirtualTouch::MoveTo(int i, Vec2 position, Vec2 previous) {
  // A move in the frame of the press would hold back the other finger's press.
  if (position != (*touches)[i].position) Input::Post(FingerEvent{FingerAction::Move, position, i});
  (*touches)[i].position = position;
  (*touches)[i].deltaPosition = position - previous;
}

void VirtualTouch::WhenDelivered(Callback<> then) {
  RoutineHost().StartRoutine(AwaitDelivery(std::move(then)));
}

engine::Routine VirtualTouch::AwaitDelivery(Callback<> then) {
  while (delivering_) co_await engine::NextFrame{};
  then();
}

engine::Component& VirtualTouch::RoutineHost() const { return *GetTransform().Root(); }

void VirtualTouch::Process() {
  InputModule::Process();
  if (!delivering_) return;
  delivering_ = Input::HasPending();
  // The records are also taken on the pass that lowers the flag, so they include the last event
  // delivered.
  pointersData = {RecordOf(0), RecordOf(1)};
  NoteSelectedField();
}

void VirtualTouch::NoteSelectedField() {
  const auto keyboard = VirtualKeyBoard::Instance();
  // Earlier fields get their soft keyboard back before the present one loses it. In the other
  // order, a field that stays selected would end with its keyboard allowed.
  for (auto* slot : {&keyboard->tmpField, &keyboard->legacyField}) {
    if (const auto field = std::exchange(*slot, nullptr)) field->hideSoftKeyboard = false;
  }
  keyboard->tmpField = VirtualKeyBoard::SelectedField();
  if (keyboard->tmpField) keyboard->tmpField->hideSoftKeyboard = true;
}
