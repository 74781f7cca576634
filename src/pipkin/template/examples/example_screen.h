#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace Pipkin {

/// A screen for trying a module by hand, with a log whose newest line is at the top.
class ExampleScreen : public engine::Component {
 public:
  static void Describe(engine::Type<ExampleScreen>& type) { type.Field("logText", &ExampleScreen::logText); }

  engine::Ref<engine::Label> logText;

 protected:
  void Write(const std::string& line) { logText->text = line + "\n" + logText->text; }
};

}  // namespace Pipkin
