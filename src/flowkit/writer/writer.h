#pragma once

#include "engine/scene/component.h"
#include "flowkit/writer/line.h"
#include "flowkit/writer/writer_listener.h"

namespace engine {
class Label;
}

namespace Flowkit {

enum class WriterState { Start, Pause, Resume, End };

/// Types lines into a label. One tap completes a line, and the next ends it.
class Writer : public engine::Component {
 public:
  static void Describe(engine::Type<Writer>& type);

  // Raised for every writer. Their listeners go with their owners.
  static inline engine::Event<Writer&, WriterState> OnWriterState;
  static inline engine::Event<Writer&> OnWriterInput;

  engine::Ref<engine::Label> targetText;
  /// Characters a second; at 0 a line appears at once.
  float writingSpeed = 60;
  /// Seconds of rest after a sentence or clause.
  float punctuationPause = 0.2F;

  /// Also true while the typed line waits for its tap or its recording.
  bool IsWriting() const { return phase_ != Phase::Idle; }
  bool IsWaitingForInput() const { return phase_ == Phase::WaitingForInput; }

  /// Ends the line before it first, if that is still there.
  virtual void Write(Line line);
  /// The player's tap.
  virtual void OnNextLineEvent();
  /// Ends the line now, and calls its `onComplete`.
  void Stop();
  /// Forgets the line and a pending tap. The line's `onComplete` is never called.
  void Reset();

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

  /// How many of the label's characters were there before the present line.
  int FirstCharacter() const { return firstCharacter_; }
  void SetInputFlag() { inputFlag_ = true; }
  void NotifyInput();
  /// From now on, whatever taps came before.
  void WaitForInput();

 private:
  enum class Phase { Idle, Typing, WaitingForVoice, WaitingForInput };

  template <class... Args>
  void Notify(void (IWriterListener::*notification)(Args...), Args... args);

  void Type(float seconds);
  void FinishTyping();
  void FinishVoice();

  Line line_;
  Phase phase_ = Phase::Idle;
  bool inputFlag_ = false;
  int firstCharacter_ = 0;
  float untilNextCharacter_ = 0;
  float voiceLeft_ = 0;
};

}  // namespace Flowkit
