#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// Asks for the player's age on a keypad, stores it, and hides. On a keyboard, the digits, Backspace and
/// Enter press its keys.
class AgeGateNumpad : public engine::Component {
 public:
  static void Describe(engine::Type<AgeGateNumpad>& type);

  engine::Ref<engine::Label> ageText;
  /// The label below each is its digit.
  std::vector<engine::Ref<engine::Button>> numPadButtons;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> okButton;
  /// What accepting hides; none is this object.
  engine::Ref<engine::SceneObject> agegateUI;
  int ageInt = 0;

  void OnNumberTap(engine::Ref<engine::Button> button);
  /// Appends a digit, keeping the last two. A negative value drops the last one.
  void SetAgeButton(int value);
  void OnBackTap() { SetAgeButton(-1); }
  void OnAcceptTap();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowAge(int age);
  /// The key that a keystroke stands for, or none.
  engine::Ref<engine::Button> KeyFor(engine::Key key) const;
  engine::Ref<engine::Button> KeyFor(char typed) const;
  static void Press(engine::Ref<engine::Button> key);
};
