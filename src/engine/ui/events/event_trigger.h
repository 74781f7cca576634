#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

/// Handles pointer events with authored calls or callbacks. Types without an entry pass on upwards.
class EventTrigger final : public Component {
 public:
  struct Entry {
    static void Describe(Type<Entry>& type);

    PointerEventType on = PointerEventType::PointerClick;
    CallList<> calls;
    Callback<PointerEvent&> callback;
  };

  static void Describe(Type<EventTrigger>& type);

  std::vector<Entry> triggers;

  void Add(PointerEventType type, Callback<PointerEvent&> callback);
  bool Handles(PointerEventType type) const;
  void Raise(PointerEventType type, PointerEvent& event) const;
};

}  // namespace engine
