#pragma once

#include "engine/scene/call_list.h"
#include "engine/text/text_effects.h"

namespace Flowkit {

/// Reveals the text of its object's label at a steady pace, and animates its effect tags.
class TypewriterPlayer : public engine::TextEffects {
 public:
  static void Describe(engine::Type<TypewriterPlayer>& type);

  /// Seconds for each character.
  float waitForNormalChars = 0.03F;
  engine::CallList<> onTextShowed;

  /// Hides the characters from `first` on, and starts to show them.
  void StartShowingText(int first = 0);
  /// Shows the rest at once, and raises `onTextShowed`.
  void SkipTypewriter();

 private:
  engine::Routine Show(int first);

  engine::RoutineHandle showing_;
};

}  // namespace Flowkit
