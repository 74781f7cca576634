#pragma once

#include "engine/host/clock.h"

namespace engine {

/// A clock that stands still until it is set or advanced. It starts at 2026-12-20 10:00 UTC.
class ManualClock : public Clock {
 public:
  DateTime UtcNow() const override { return utc_; }
  TimeSpan UtcOffset(DateTime) const override { return offset_; }

  /// Moves the device to another time zone; the instant stays.
  void SetUtcOffset(TimeSpan offset) { offset_ = offset; }
  void SetLocalTime(DateTime local) { utc_ = (local - offset_).WithKind(DateTimeKind::Utc); }
  void Advance(TimeSpan span) { utc_ += span; }

 private:
  DateTime utc_{2026, 12, 20, 10, 0, 0, DateTimeKind::Utc};
  TimeSpan offset_;
};

}  // namespace engine
