#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace VeziRivezurev::Events {

/// Lets an animation or a button choose one of several authored responses by number.
class EventsList : public engine::Component {
 public:
  static void Describe(engine::Type<EventsList>& type) {
    type.Field("events", &EventsList::events).Operation("InvokeEvent", &EventsList::InvokeEvent);
  }

  void InvokeEvent(int index) const {
    if (index >= 0 && index < std::ssize(events)) events[index].Invoke();
  }

  std::vector<engine::CallList<>> events;
};

}  // namespace VeziRivezurev::Events
