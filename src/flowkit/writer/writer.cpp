/*
 * Runs one line at a time through typing, an optional wait for its recording and an optional wait
 * for a tap, then ends it. The frame update drives these phases, while a tap only sets a flag that
 * the next update consumes. Static events and the listener components below the writer hear of
 * each step.
 */
#include "flowkit/writer/writer.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/layout/rich_text.h"

namespace Flowkit {
namespace {

/// Not inside "3.5", and only once after "...".
bool EndsClause(std::u32string_view text, std::size_t index) {
  // A mark that ends the text gives no pause, because nothing follows it.
  return std::u32string_view(U".,!?:;…").find(text[index]) != text.npos && index + 1 < text.size() &&
         (text[index + 1] == U' ' || text[index + 1] == U'\n');
}

}  // namespace

void Writer::Describe(engine::Type<Writer>& type) {
  type.Field("targetText", &Writer::targetText)
      .Field("writingSpeed", &Writer::writingSpeed)
      .Field("punctuationPause", &Writer::punctuationPause)
      .Operation("OnNextLineEvent", &Writer::OnNextLineEvent);
}

template <class... Args>
void Writer::Notify(void (IWriterListener::*notification)(Args...), Args... args) {
  for (const auto listener : GetComponentsInChildren<IWriterListener>()) {
    if (listener) (listener.Get()->*notification)(args...);
  }
}

void Writer::Write(Line line) {
  // Must come before the new line is stored, since it reports the end of the old one from `line_`.
  Stop();
  line_ = std::move(line);
  phase_ = Phase::Typing;
  inputFlag_ = false;
  untilNextCharacter_ = 0;
  voiceLeft_ = line_.waitForVO && line_.voiceOverClip ? line_.voiceOverClip->Length() : 0;

  if (line_.clearPrevious) targetText->text.clear();
  // Counted after the clearing and before the new text is added: with 5 characters kept, those 5
  // stay visible and the new ones start hidden.
  targetText->maxVisibleCharacters = firstCharacter_ = targetText->CharacterCount();
  targetText->text += line_.text;

  OnWriterState.Invoke(*this, WriterState::Start);
  Notify(&IWriterListener::OnWriterStart);
  if (line_.voiceOverClip) Notify(&IWriterListener::OnVoiceover, line_.voiceOverClip);
  // Also keeps `Type` from dividing by a speed of zero.
  if (writingSpeed <= 0) FinishTyping();
}

void Writer::OnNextLineEvent() {
  if (!IsWriting()) return;
  SetInputFlag();
  NotifyInput();
}

void Writer::Stop() {
  if (!IsWriting()) return;
  // The copy outlives `Reset`, which empties `line_`. Resetting before the callbacks means that
  // they find the writer idle, so `onComplete` can write the next line and a nested `Stop` returns
  // at once.
  const Line ended = line_;
  Reset();
  OnWriterState.Invoke(*this, WriterState::End);
  Notify(&IWriterListener::OnEnd, ended.stopVoiceover);
  ended.onComplete();
}

void Writer::Reset() {
  line_ = {};
  phase_ = Phase::Idle;
  inputFlag_ = false;
}

void Writer::OnFrame() {
  // A tap lasts for one update; one that comes during the wait for the recording is dropped.
  const bool tapped = std::exchange(inputFlag_, false);
  // Runs down during typing too, so a 3 second recording with 2 seconds of typing leaves 1 second
  // to wait.
  voiceLeft_ -= engine::Time::DeltaTime();
  if (phase_ == Phase::Typing) {
    tapped ? FinishTyping() : Type(engine::Time::DeltaTime());
  } else if (phase_ == Phase::WaitingForVoice && voiceLeft_ <= 0) {
    FinishVoice();
  } else if (phase_ == Phase::WaitingForInput && tapped) {
    OnWriterState.Invoke(*this, WriterState::Resume);
    Notify(&IWriterListener::OnResume);
    Stop();
  }
}

void Writer::NotifyInput() {
  OnWriterInput.Invoke(*this);
  Notify(&IWriterListener::OnInput);
}

void Writer::WaitForInput() {
  inputFlag_ = false;
  // Listeners hear of the pause once, even if the wait is asked for again.
  if (std::exchange(phase_, Phase::WaitingForInput) == Phase::WaitingForInput) return;
  OnWriterState.Invoke(*this, WriterState::Pause);
  Notify(&IWriterListener::OnPause);
}

void Writer::Type(float seconds) {
  const std::u32string_view text = targetText->Content().characters;
  const int count = targetText->CharacterCount();
  const int before = targetText->maxVisibleCharacters;
  int shown = before;
  // Several characters may appear in one frame. At 50 a second, a 0.03 second frame takes the
  // timer from 0 to -0.03, then two steps of 0.02 show two characters and leave 0.01.
  for (untilNextCharacter_ -= seconds; untilNextCharacter_ <= 0 && shown < count; ++shown) {
    untilNextCharacter_ += 1 / writingSpeed + (EndsClause(text, shown) ? punctuationPause : 0);
  }
  targetText->maxVisibleCharacters = shown;
  if (shown > before) Notify(&IWriterListener::OnGlyph);
  if (shown >= count) FinishTyping();
}

void Writer::FinishTyping() {
  targetText->maxVisibleCharacters = engine::Label::kAllCharacters;
  phase_ = Phase::WaitingForVoice;
  Notify(&IWriterListener::OnAllWordsWritten);
  // A listener may have stopped the writer or begun another line, so the phase is checked again.
  if (phase_ == Phase::WaitingForVoice && voiceLeft_ <= 0) FinishVoice();
}

void Writer::FinishVoice() { line_.waitForInput ? WaitForInput() : Stop(); }

}  // namespace Flowkit
