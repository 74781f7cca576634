#pragma once

#include "engine/host/clock.h"

namespace engine {

/// The operating system's clock and time zone.
class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

}  // namespace engine
