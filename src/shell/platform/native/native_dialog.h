#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The device's own message box. A desktop has none that fits a game, so it is drawn over everything in the
/// window. It outlasts scene loads, and takes every tap until one of its buttons is pressed.
class NativeDialog : public engine::Component {
 public:
  struct Choice {
    std::string caption;
    engine::Callback<> chosen;
  };

  static void Describe(engine::Type<NativeDialog>& type);

  /// An empty title or message takes no room. It has closed by the time that a choice is called.
  static void Show(const std::string& title, const std::string& message, const std::vector<Choice>& choices);

 protected:
  void Open(const std::string& title, const std::string& message, const std::vector<Choice>& choices);

 private:
  void AddButton(const Choice& choice);

  engine::Ref<engine::Label> title_, message_;
  /// Inactive; each choice gets a copy beside it.
  engine::Ref<engine::Button> button_;
};
