#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

/// Authored calls that a flowchart or an animation makes by number.
class MotorEventSummoner final : public engine::Component {
 public:
  static void Describe(engine::Type<MotorEventSummoner>& type) {
    type.Field("events", &MotorEventSummoner::events)
        .Operation("RaiseEventWithIndex", &MotorEventSummoner::RaiseEventWithIndex);
  }

  std::vector<engine::CallList<>> events;

  /// Throws `std::out_of_range` for a position that there is not.
  void RaiseEventWithIndex(int idx) const { events.at(idx).Invoke(); }
};
