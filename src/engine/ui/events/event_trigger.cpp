/*
 * Stores entries that pair an event type with calls and a callback, and runs all that match, in
 * list order.
 */
#include "engine/ui/events/event_trigger.h"

namespace engine {

void EventTrigger::Entry::Describe(Type<Entry>& type) {
  type.Field("on", &Entry::on).Field("calls", &Entry::calls);
}

void EventTrigger::Describe(Type<EventTrigger>& type) { type.Field("triggers", &EventTrigger::triggers); }

void EventTrigger::Add(PointerEventType type, Callback<PointerEvent&> callback) {
  triggers.push_back({.on = type, .callback = std::move(callback)});
}

bool EventTrigger::Handles(PointerEventType type) const {
  return std::ranges::count(triggers, type, &Entry::on) > 0;
}

void EventTrigger::Raise(PointerEventType type, PointerEvent& event) const {
  // The size is read anew in each round, so an entry of the same type added by a call still runs
  // for this event.
  for (std::size_t index = 0; index < triggers.size(); ++index) {
    if (triggers[index].on != type) continue;
    const Entry entry = triggers[index];  // A call may change the list.
    entry.calls.Invoke();
    entry.callback(event);
  }
}

}  // namespace engine
