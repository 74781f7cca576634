#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

/// Makes its authored calls as it starts, which is after every component that the scene lists before it.
class StartCalls : public engine::Component {
 public:
  static void Describe(engine::Type<StartCalls>& type) { type.Field("onStart", &StartCalls::onStart); }

  engine::CallList<> onStart;

 private:
  void OnStart() override { onStart.Invoke(); }
};
