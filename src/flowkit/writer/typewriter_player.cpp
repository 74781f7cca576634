/*
 * Reveals a label by raising its visible character count frame by frame; running out of characters
 * and skipping both end in the same call, which raises the event.
 */
#include "flowkit/writer/typewriter_player.h"

#include "engine/scene/time.h"
#include "engine/text/any_label.h"

namespace Flowkit {

void TypewriterPlayer::Describe(engine::Type<TypewriterPlayer>& type) {
  type.Field("waitForNormalChars", &TypewriterPlayer::waitForNormalChars)
      .Field("onTextShowed", &TypewriterPlayer::onTextShowed)
      .Operation("SkipTypewriter", &TypewriterPlayer::SkipTypewriter);
}

void TypewriterPlayer::StartShowingText(int first) {
  // Ends an earlier reveal, so that two routines never move the count at once.
  showing_.Stop();
  showing_ = StartRoutine(Show(first));
}

void TypewriterPlayer::SkipTypewriter() {
  showing_.Stop();
  GetComponent<engine::AnyLabel>()->maxVisibleCharacters = engine::AnyLabel::kAllCharacters;
  onTextShowed.Invoke();
}

engine::Routine TypewriterPlayer::Show(int first) {
  const auto label = GetComponent<engine::AnyLabel>();
  float shown = static_cast<float>(first);
  // A pace of zero or less passes over the loop and shows everything immediately.
  while (waitForNormalChars > 0 && shown < static_cast<float>(label->CharacterCount())) {
    label->maxVisibleCharacters = static_cast<int>(shown);
    co_await engine::NextFrame{};
    // The fraction carries over: at 0.03 seconds each, a 0.015 second frame adds half a character.
    shown += engine::Time::DeltaTime() / waitForNormalChars;
  }
  SkipTypewriter();
}

}  // namespace Flowkit
