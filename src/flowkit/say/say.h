#pragma once

#include <string>

#include "flowkit/flow/command.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace Flowkit {

class Character;
class SayDialog;

/// Has a dialog write one line, and goes on when that is done.
class Say : public Command {
 public:
  static void Describe(engine::Type<Say>& type);

  std::string storyText;
  engine::Ref<Character> character;
  engine::Ref<engine::Sprite> portrait;
  engine::Ref<engine::AudioClip> voiceOverClip;
  /// Otherwise it is said only `showCount` times.
  bool showAlways = true;
  int showCount = 1;
  bool extendPrevious = false;
  bool fadeWhenDone = true;
  bool waitForClick = true;
  bool stopVoiceover = true;
  bool waitForVO = false;
  /// Becomes `SayDialog::ActiveSayDialog`. The dialog that is used goes by the character alone.
  engine::Ref<SayDialog> setSayDialog;
  int executionCount = 0;

  std::string GetSummary() const override;

 protected:
  void OnEnter() override;

  bool IsDue() const { return showAlways || executionCount < showCount; }
  void NameActiveDialog() const;
  void ShowSpeaker(SayDialog& dialog) const;
  void SayIn(SayDialog& dialog, std::string text);
  /// "EXTEND: ", or the speaker's name and a colon, or nothing.
  std::string SummaryPrefix() const;
};

}  // namespace Flowkit
